#include "launcher.h"

#include "action_rules.h"

#include <QDir>
#include <QWidget>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

namespace {

// One request to the Windows shell, as the menu has always made them: no owner window, the
// given verb (none: the file type's default action), a normal window. The parameter text goes
// to the started program exactly as given.
bool shellExecute(const wchar_t *verb, const QString &file, const QString &parameters, const QString &folder)
{
    const std::wstring fileText = file.toStdWString();
    const std::wstring parameterText = parameters.toStdWString();
    const std::wstring folderText = QDir::toNativeSeparators(folder).toStdWString();

    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof(request);
    request.lpVerb = verb;
    request.lpFile = fileText.c_str();
    request.lpParameters = parameters.isEmpty() ? nullptr : parameterText.c_str();
    request.lpDirectory = folder.isEmpty() ? nullptr : folderText.c_str();
    request.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&request) != FALSE;
}

} // namespace

bool SystemLauncher::openPath(const QString &path, const QString &workingFolder)
{
    return shellExecute(nullptr, QDir::toNativeSeparators(path), QString(), workingFolder);
}

bool SystemLauncher::openUrl(const QString &address)
{
    const QUrl url = actions::checkedWebAddress(address);
    return url.isValid() && shellExecute(nullptr, url.toString(QUrl::FullyEncoded), QString(), QString());
}

bool SystemLauncher::startProgram(const ProgramStart &start)
{
    return shellExecute(L"open", QDir::toNativeSeparators(start.program), start.parameterText, start.workingFolder);
}

void SystemLauncher::minimise(QWidget &window)
{
    window.showMinimized();
}
