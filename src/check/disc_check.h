// The editors' disc checker: every fault a reader of the disc would meet, found before the
// disc is pressed. It judges with the menu's own rules (encodings, catalogue, paths, panel
// limits) and decodes every picture the menu would show.
#pragma once

#include "findings.h"

#include <QString>
#include <vector>

namespace check {

struct Report {
    std::vector<Finding> findings; // catalogue findings by line first, then the other files
    int programs = 0;              // cditem elements in the catalogue
    qint64 decodeMs = 0;           // processor time spent decoding pictures
    qint64 totalMs = 0;            // processor time of the whole check

    int count(Severity severity) const;
};

// Checks the disc whose root (the menu's folder, holding cdmenu) is `discFolder`.
// The folder must exist; everything below it is judged.
Report checkDisc(const QString &discFolder);

// Why a relative path from the catalogue leads off the disc ("" when it stays on it):
// a drive letter, a network path, or more ".." than there are folders above it.
QString whyOffDisc(const QString &relative);

} // namespace check
