// Writes the catalogue files read by the menu: cdmenu/list.xml and
// cdmenu/tytul.txt, both as Windows-1250 text with CR LF line ends.
#pragma once

#include "catalogue.h"

#include <QByteArray>
#include <QString>

namespace demo {

QByteArray catalogueXml(const DemoCatalogue &catalogue);

QByteArray titleText(const DemoCatalogue &catalogue);

// "1 program", "3 programy", "12 programów", "22 programy", ...
QString programCountText(int count);

} // namespace demo
