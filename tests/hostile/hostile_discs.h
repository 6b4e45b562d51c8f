// Broken and hostile discs: catalogues that are ill-formed, truncated or lie about their
// encoding, deep nesting, a hundred thousand programs, huge texts, broken and oversized
// pictures, picture paths that leave the disc, shell metacharacters in the targets and
// folders where files belong. The window test starts the menu on each of them, the
// benchmark times start-up and clicks on them, and the fuzzer takes their catalogues as seeds.
#pragma once

#include <QString>
#include <functional>
#include <vector>

struct HostileDisc {
    QString name;
    // A text the error box must show (the file it blames, the fault); empty when the menu
    // opens on this disc without any message.
    QString message;
    // Large enough that a test selects only a sample of its nodes.
    bool huge = false;
    // Writes the disc below `base`: cdmenu/ with list.xml and whatever else it holds.
    std::function<void(const QString &base)> write;
};

const std::vector<HostileDisc> &hostileDiscs();
