// The web links of the detail panel and the sponsor's banner. Links open only web pages:
// what a hint holds is never opened as a file, a program or another scheme's address.
#include "shell/Unit1.h"

#include "action_rules.h"
#include "build_settings.h"
#include "launcher.h"
#include "shell/controls.h"
#include "shell/dialogs.h"
#include "shell/text.h"

void TForm1::FTPClick(Label *label)
{
    guard([this, label] { openWebLink(label->hint()); });
}

void TForm1::Label3Click(QObject *)
{
    guard([this] { openWebLink(Label3->hint()); });
}

void TForm1::openWebLink(const QString &hint)
{
    const QUrl address = actions::webAddress(hint);
    if (!address.isValid())
        return;
    const QString text = address.toString(QUrl::FullyEncoded);
    if (!launcher.openUrl(text)) {
        dialogs.error(text::errorBoxText(QStringLiteral("Nie udało się otworzyć strony %1").arg(text)));
        return;
    }
    launcher.minimise(*this);
}

void TForm1::reklamaClick(QObject *)
{
    guard([this] { openSponsorPage(); });
}

void TForm1::lClicktestClick(QObject *)
{
    guard([this] { openSponsorPage(); });
}

// The banner leaves the window as it is: no minimising, no status text.
void TForm1::openSponsorPage()
{
    const QString address = QString::fromUtf8(buildSettings::sponsorUrl);
    if (!launcher.openUrl(address))
        dialogs.error(text::errorBoxText(QStringLiteral("Nie udało się otworzyć strony %1").arg(address)));
}
