/*
 * Turns the checker's findings into lines in the form compilers use, and builds the Polish summary
 * line, choosing each noun's form from its count.
 */
#include "findings.h"

namespace check {

QString formatFinding(const Finding &finding)
{
    const QLatin1String kind(finding.severity == Severity::Error ? "error" : "warning");
    if (finding.line > 0)
        return QStringLiteral("%1:%2: %3: %4").arg(finding.file).arg(finding.line).arg(kind, finding.message);
    return QStringLiteral("%1: %2: %3").arg(finding.file, kind, finding.message);
}

QString countedNoun(long long count, const char *one, const char *few, const char *many)
{
    if (count == 1)
        return QString::fromUtf8(one);
    const long long lastTwo = count % 100;
    const long long last = count % 10;
    // The "few" form takes counts ending in 2-4 except 12-14: 22 gives last 2, lastTwo 22, so
    // "few"; 12 gives lastTwo 12, so "many"; 0 and 5 give "many".
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QString::fromUtf8(few);
    return QString::fromUtf8(many);
}

QString summaryLine(int programs, int errors, int warnings)
{
    return QStringLiteral("Sprawdzono %1 %2: %3 %4, %5 %6.")
        .arg(programs)
        .arg(countedNoun(programs, "program", "programy", "programów"))
        .arg(errors)
        .arg(countedNoun(errors, "błąd", "błędy", "błędów"))
        .arg(warnings)
        .arg(countedNoun(warnings, "ostrzeżenie", "ostrzeżenia", "ostrzeżeń"));
}

} // namespace check
