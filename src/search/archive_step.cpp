// The archive step of the full search: it runs after the disc walk when the archive option is
// checked, and adds the archive heading with its results after the disc results.
#include "shell/Unit1.h"

void TForm1::archiveStep(const QString &)
{
    // The archive search fills this in: it loads the archive database once, searches it for
    // the query and adds "Wyniki przeszukiwania archiwum" with its results. A walk over the
    // archive pauses through searchPause() and stops when that returns false.
}
