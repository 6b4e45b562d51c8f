/*
 * Holds the detail panel's rules that need no widget, as free functions. Caption shortening passes
 * a Limit's fields to text::shorten. The other functions give the category head, the flag test,
 * the thumbnail's centring offset and the similar-program tooltip.
 */
#include "rules.h"

#include "shell/text.h"

namespace details {

QString shortened(const QString &s, const Limit &limit)
{
    return text::shorten(s, limit.limit, limit.keep, QString::fromLatin1(limit.marker));
}

QString categoryHead(const QString &category)
{
    const qsizetype slash = category.indexOf(u'/');
    return slash < 0 ? category : category.left(slash);
}

bool showsPolishFlag(const QString &languagesCaption)
{
    return languagesCaption.contains(QLatin1String("polski")) || languagesCaption.contains(QLatin1String("PL"));
}

QPoint thumbnailOffset(int width, int height)
{
    // Example: width 301 gives (400 - 301) / 2.0 = 49.5, rounded to even 50; a width of 400 or
    // more gives 0.
    const int x = width < 400 ? static_cast<int>(text::roundHalfEven((400 - width) / 2.0)) : 0;
    const int y = height < 300 ? static_cast<int>(text::roundHalfEven((300 - height) / 2.0)) : 0;
    return {x, y};
}

QString similarHint(const QString &description)
{
    QString hint = text::leftCharacters(description, 50);
    hint.replace(QLatin1String(". "), QLatin1String(".\r\n"));
    return hint + QLatin1String("...");
}

} // namespace details
