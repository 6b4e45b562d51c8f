// What the disc checker reports: findings in the form compilers use, and the summary line.
#pragma once

#include <QString>
#include <vector>

namespace check {

enum class Severity { Warning, Error };

struct Finding {
    QString file;  // below the disc folder, with "/" separators: "cdmenu/list.xml"
    int line = 0;  // 1-based; 0 when the finding is about the file as a whole
    Severity severity = Severity::Error;
    QString message;

    bool operator==(const Finding &other) const
    {
        return file == other.file && line == other.line && severity == other.severity && message == other.message;
    }
};

// "cdmenu/list.xml:12: error: ..." or, without a line, "cdmenu/bgr.jpg: warning: ...".
QString formatFinding(const Finding &finding);

// "Sprawdzono 60 programów: 2 błędy, 1 ostrzeżenie."
QString summaryLine(int programs, int errors, int warnings);

// The Polish noun form that goes with a count: one, a few (2-4, but not 12-14), many.
QString countedNoun(long long count, const char *one, const char *few, const char *many);

} // namespace check
