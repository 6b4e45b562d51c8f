// cdmenu/db/prg.xml: the archive of programs from earlier discs, searched
// by the menu together with the current catalogue.
#pragma once

#include "catalogue.h"

#include <QByteArray>

namespace demo {

// Windows-1250 XML with `records` <program> records. Some records repeat names of
// programs on the current disc, as older editions.
QByteArray archiveXml(int records, quint64 seed, const DemoCatalogue &current);

} // namespace demo
