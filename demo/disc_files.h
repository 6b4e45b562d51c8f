// Dummy installers, archives, programs and folders that the catalogue's
// install, run and folder entries point at.
#pragma once

#include "catalogue.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

namespace demo {

// A ZIP archive with stored (uncompressed) entries.
QByteArray zipArchive(const QVector<QPair<QString, QByteArray>> &entries);

struct DiscFileCounts
{
    int installers = 0;
    int zips = 0;
    int rars = 0;
    int programs = 0;
    int folders = 0;
};

class DiscFiles
{
public:
    explicit DiscFiles(const QString &discRoot, const QHash<QString, QString> &caseMismatches);

    // Creates everything program `p` refers to.
    void addProgram(const DemoProgram &p);

    // The archiver the menu calls to unpack .zip/.rar installers.
    void addArchiver();

    const DiscFileCounts &counts() const { return m_counts; }

private:
    QString diskPath(const QString &cataloguePath) const;
    void checkCase(const QString &relative);
    bool claim(const QString &relative);

    QString m_root;
    QHash<QString, QString> m_caseMismatches;
    QHash<QString, QString> m_seenLower;  // lower-case path -> path as created
    DiscFileCounts m_counts;
};

} // namespace demo
