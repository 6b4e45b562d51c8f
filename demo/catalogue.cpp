/*
 * Builds the demo disc catalogue in memory. groupLayout fixes the groups, their subgroups and the
 * word lists each group draws on. buildCatalogue first places the hand-written programs in the
 * slot their table entry names. If fewer programs are requested than exist, it takes them slot by
 * slot in rounds. It then fills up to the requested count with programs from generatedProgram,
 * dealt round-robin over every slot, and removes whatever ended up empty. Generated programs
 * depend only on seed, the group and their running indices.
 */
#include "catalogue.h"

#include "featured_programs.h"
#include "fileio.h"
#include "random.h"

#include <QStringList>

#include <iterator>

namespace demo {

namespace {

// position is copied into DemoSubgroup::position, where 0 puts the subgroup before the group's own
// programs and 1 puts it after them.
struct SubgroupLayout
{
    const char *caption;
    // Name of the XML element that carries the caption; the writer uses it as the tag as it
    // stands.
    const char *captionTag;
    double position;
};

// Word lists used when the disc holds more programs than the hand-written
// ones: names, tasks and categories that fit each group.
struct GroupLayout
{
    const char *caption;
    const char *captionTag;
    const char *folder;          // folder under Programy\ on the disc
    const char *mainCategory;
    // Only the first subgroupCount entries are used; unused ones hold nulls.
    SubgroupLayout subgroups[2];
    int subgroupCount;
    // generatedProgram assumes eight prefixes, six tasks and five subcategories; the array sizes
    // and those counts must match.
    const char *namePrefixes[8];
    const char *tasks[6];
    const char *subcategories[5];
};

// Table order is relied on elsewhere: generatedProgram treats index 6 as the games group and index
// 3 as the office and learning group.
const GroupLayout groupLayout[] = {
    {"Grafika i fotografia", "name", "Grafika", "Grafika",
     {{"Edycja zdjęć", "name", 0.34}, {"Grafika wektorowa i 3D", "name", 1.0}}, 2,
     {"Foto", "Obraz", "Piksel", "Kolor", "Kadr", "Ramka", "Pędzel", "Grafik"},
     {"obróbki zdjęć", "tworzenia grafiki wektorowej", "przeglądania obrazów", "malowania",
      "tworzenia kolaży", "zmniejszania zdjęć"},
     {"Edycja zdjęć", "Przeglądarki obrazów", "Malowanie", "Wektorowa", "Konwersja"}},
    {"Internet i komunikacja", "name", "Internet", "Internet",
     {{"Przeglądarki i czytniki", "name", 0.5}, {nullptr, nullptr, 0.0}}, 1,
     {"Net", "Sieć", "Web", "Poczta", "Link", "Chmura", "Łącze", "Surf"},
     {"pobierania plików", "obsługi poczty", "rozmów przez internet", "przeglądania stron WWW",
      "blokowania reklam", "porządkowania zakładek"},
     {"Przeglądarki", "Poczta", "Komunikatory", "FTP", "Dodatki do przeglądarek"}},
    {"Audio i wideo", "name", "Multimedia", "Multimedia",
     {{"Montaż i konwersja wideo", "name", 0.5}, {"Dźwięk", "name", 1.0}}, 2,
     {"Audio", "Wideo", "Dźwięk", "Film", "Melodia", "Rytm", "Nuta", "Ekran"},
     {"odtwarzania muzyki", "montażu filmów", "nagrywania dźwięku", "konwersji wideo",
      "słuchania radia", "edycji napisów"},
     {"Odtwarzacze", "Wideo", "Audio", "Konwersja", "Napisy"}},
    {"Biuro i nauka", "nazwa", "Biuro", "Biuro",
     {{"Edukacja", "tytul", 0.8}, {nullptr, nullptr, 0.0}}, 1,
     {"Biuro", "Tekst", "Notes", "Plan", "Budżet", "Lekcja", "Słownik", "Kalendarz"},
     {"pisania dokumentów", "prowadzenia budżetu domowego", "nauki języków", "planowania zadań",
      "tworzenia prezentacji", "nauki matematyki"},
     {"Edytory tekstu", "Finanse", "Organizery", "Pakiety biurowe", "Słowniki"}},
    {"System i bezpieczeństwo", "name", "System", "System",
     {{"Archiwizery", "name", 0.25}, {"Ochrona i prywatność", "name", 1.0}}, 2,
     {"System", "Dysk", "Tarcza", "Rejestr", "Kopia", "Sejf", "Turbo", "Serwis"},
     {"czyszczenia dysku", "ochrony przed wirusami", "tworzenia kopii zapasowych",
      "monitorowania systemu", "zarządzania hasłami", "odzyskiwania usuniętych plików"},
     {"Narzędzia", "Antywirusy", "Bezpieczeństwo", "Sterowniki", "Optymalizacja"}},
    {"Dla programistów", "name", "Programowanie", "Programowanie",
     {{nullptr, nullptr, 0.0}, {nullptr, nullptr, 0.0}}, 0,
     {"Kod", "Skrypt", "Bajt", "Debug", "Moduł", "Kompil", "Wzorzec", "Terminal"},
     {"pisania kodu", "porównywania plików", "testowania stron WWW", "projektowania baz danych",
      "nauki programowania", "analizy logów"},
     {"Edytory", "Kompilatory", "Bazy danych", "Testowanie", "Biblioteki"}},
    {"Gry", "name", "Gry", "Gry",
     {{"Gry logiczne", "name", 0.2}, {nullptr, nullptr, 0.0}}, 1,
     {"Gra", "Przygoda", "Labirynt", "Kosmo", "Rajd", "Smok", "Zamek", "Pirat"},
     {"rozrywki dla całej rodziny", "ćwiczenia logicznego myślenia", "wirtualnych wyścigów",
      "gry w karty", "budowania miast", "gry w szachy"},
     {"Logiczne", "Zręcznościowe", "Planszowe", "Strategiczne", "Karciane"}},
};

constexpr int groupCount = static_cast<int>(std::size(groupLayout));

const char *const nameCores[] = {"Mistrz", "Kreator", "Studio", "Menedżer", "Magik", "Pilot",
                                 "Ekspert", "Start",  "Master", "Box",      "Lab",   "Center"};
const char *const nameSuffixes[] = {"Pro", "Lite", "Plus", "Free", "XL", "Home", "Portable", "2026"};

const char *const adjectives[] = {"lekki", "rozbudowany", "prosty", "wygodny",
                                  "szybki", "przejrzysty", "nowoczesny"};

const char *const featureSentences[] = {
    "Ma przejrzysty interfejs po polsku i rozbudowaną pomoc z przykładami.",
    "Ustawienia można zapisać w profilach i przenieść na inny komputer.",
    "Obsługuje przeciąganie plików myszą i skróty klawiszowe dla wszystkich poleceń.",
    "Działa także na starszych komputerach z niewielką ilością pamięci.",
    "W najnowszej wersji dodano ciemny motyw i przyspieszono wczytywanie dużych plików.",
    "Wyniki pracy można wydrukować albo zapisać do pliku PDF.",
    "Program sam sprawdza, czy jest dostępna nowsza wersja, i pyta o zgodę na aktualizację.",
    "Wbudowany kreator krok po kroku prowadzi przez pierwsze uruchomienie.",
};

const char *const closingSentences[] = {
    "Redakcja Bitramy poleca!",
    "Autor szybko odpowiada na zgłoszenia użytkowników.",
    "Program jest regularnie aktualizowany.",
    "Na stronie autora czeka krótki poradnik wideo.",
};

const char *const licenses[] = {"Freeware", "Freeware", "Freeware", "Shareware, 30 dni",
                                "GPL", "Open Source (MIT)", "Demo", "Freeware (do użytku domowego)"};
const char *const languages[] = {"polski", "polski", "angielski, polski", "ANG/PL", "angielski",
                                 "wielojęzyczny (w tym polski)"};
const char *const requirements[] = {"Windows 10/11", "Windows 7/8/10/11",
                                    "Windows 7/8/10/11, 2 GB RAM", "Windows 10/11, 4 GB RAM",
                                    "Windows 10/11 (64-bit), 8 GB RAM, 2 GB wolnego miejsca"};
const char *const domains[] = {".pl", ".com.pl", ".net", ".org", ".eu"};

// The word lists contain Polish letters, so literals are decoded as UTF-8.
QString u(const char *text) { return QString::fromUtf8(text); }

// Turns a hand-written entry into a program: strings are decoded, flag bits become the layout
// booleans, and kind is derived from the category. pictureOnDisc is the inverse of the
// PictureNotOnDisc bit.
DemoProgram fromFeatured(const FeaturedProgram &f)
{
    DemoProgram p;
    p.name = u(f.name);
    p.desc = u(f.desc);
    p.www = u(f.www);
    p.license = u(f.license);
    p.category = u(f.category);
    p.lang = u(f.lang);
    p.require = u(f.require);
    p.size = u(f.size);
    p.install = u(f.install);
    p.run = u(f.run);
    p.folder = u(f.folder);
    p.ocenared = f.ocenared;
    p.bitkwww = u(f.bitkwww);
    p.bitramawww = u(f.bitramawww);
    p.ocenauser = u(f.ocenauser);
    p.picture = u(f.picture);
    p.pictureOnDisc = !(f.flags & PictureNotOnDisc);
    p.descInCdata = (f.flags & DescInCdata) != 0;
    p.emptyAsSelfClosing = (f.flags & SelfClosingEmpty) != 0;
    p.reorderedFields = (f.flags & ReorderedFields) != 0;
    p.imgOnSeparateLines = (f.flags & ImgOnSeparateLines) != 0;
    p.kind = kindForCategory(p.category);
    return p;
}

// About 15% of sizes are small and written in kB. The rest are converted to MB: values of 100 MB
// and above are truncated to whole megabytes, and smaller ones keep one decimal with a comma.
// Examples: 45678 kB gives "45,7 MB", and 123456 kB gives "123 MB".
QString sizeText(Rng &rng)
{
    const int kb = rng.chance(0.15) ? rng.between(120, 999) : rng.between(1000, 250000);
    if (kb < 1000)
        return QStringLiteral("%1 kB").arg(kb);
    const double mb = kb / 1000.0;
    QString text = mb >= 100.0 ? QString::number(static_cast<int>(mb))
                               : QString::number(mb, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    return text + QStringLiteral(" MB");
}

// Program number `serial` of group `g` (counted within the group) beyond the
// hand-written ones.
DemoProgram generatedProgram(int g, int serial, int globalIndex, quint64 seed)
{
    const GroupLayout &layout = groupLayout[g];
    Rng rng = Rng::stream(seed, 0x67656E, static_cast<quint64>(globalIndex));

    const int prefixCount = 8;
    const int coreCount = static_cast<int>(std::size(nameCores));
    const int suffixCount = static_cast<int>(std::size(nameSuffixes));
    // 8 prefixes, 12 cores and 8 suffixes give 768 names. Serial numbers past those repeat the
    // names with an edition number.
    const int combos = prefixCount * coreCount * suffixCount;
    const int combo = serial % combos;
    const int edition = serial / combos;

    DemoProgram p;
    // The serial number is read as mixed-radix digits: prefix fastest, then core, then suffix.
    // Example: serial 9 gives prefix 1, core 1, suffix 0. Serial 770 is combo 2 in edition 1, so "
    // 2" is appended.
    p.name = u(layout.namePrefixes[combo % prefixCount]) + u(nameCores[(combo / prefixCount) % coreCount])
             + QLatin1Char(' ') + u(nameSuffixes[(combo / (prefixCount * coreCount)) % suffixCount]);
    if (edition > 0)
        p.name += QStringLiteral(" %1").arg(edition + 1);

    // The zero-padded global index keeps the slugs of equal names apart: index 37 adds "-0037".
    const QString slug = asciiSlug(p.name) + QStringLiteral("-%1").arg(globalIndex, 4, 10, QLatin1Char('0'));

    QStringList sentences;
    sentences << QStringLiteral("%1 to %2 program do %3.")
                     .arg(p.name, u(rng.pick(adjectives)), u(layout.tasks[rng.below(6)]));
    // Up to two feature sentences follow the first sentence, and a closing sentence is added only
    // when extra is 3.
    const int extra = rng.between(0, 3);
    int feature = rng.below(static_cast<int>(std::size(featureSentences)));
    for (int i = 0; i < extra && i < 2; ++i) {
        sentences << u(featureSentences[feature]);
        // A step of 3 modulo 8 never returns to the same sentence at once. Example: 6 is followed
        // by 1.
        feature = (feature + 3) % static_cast<int>(std::size(featureSentences));
    }
    if (extra == 3)
        sentences << u(rng.pick(closingSentences));
    p.desc = sentences.join(QLatin1Char(' '));

    // About 12% of programs are filed under a tools category, which kindForCategory maps to Files.
    // In the games and office groups, 20% of the rest get a bare top-level category.
    if (rng.chance(0.12)) {
        static const char *const toolAreas[] = {"System", "Pliki", "Sieć", "Biuro", "Dyski"};
        p.category = QStringLiteral("Narzędzia/") + u(rng.pick(toolAreas));
    } else if ((g == 6 || g == 3) && rng.chance(0.2)) {
        p.category = g == 6 ? QStringLiteral("Gry") : QStringLiteral("Edukacja");
    } else {
        p.category = u(layout.mainCategory) + QLatin1Char('/') + u(layout.subcategories[rng.below(5)]);
    }

    const QString host = asciiSlug(p.name).remove(QLatin1Char('-'));
    // Four link forms, with or without a scheme and a path, so the menu sees mixed spellings.
    switch (rng.below(4)) {
    case 0: p.www = QStringLiteral("http://www.%1%2").arg(host, u(rng.pick(domains))); break;
    case 1: p.www = QStringLiteral("www.%1%2").arg(host, u(rng.pick(domains))); break;
    case 2: p.www = QStringLiteral("www.%1%2/pobierz").arg(host, u(rng.pick(domains))); break;
    default:
        p.www = QStringLiteral("http://www.%1%2/programy/pobierz/wersja-%3")
                    .arg(host, u(rng.pick(domains))).arg(rng.between(1, 9));
        break;
    }
    p.license = u(rng.pick(licenses));
    p.lang = u(rng.pick(languages));
    p.require = u(rng.pick(requirements));
    p.size = sizeText(rng);
    // -1 leaves the element out. bitkwww and bitramawww are never both set, and the writer also
    // writes bitramawww only when bitkwww is empty.
    p.ocenared = rng.chance(0.15) ? -1 : rng.between(0, 10);
    if (rng.chance(0.2))
        p.bitkwww = QStringLiteral("http://www.bitrama.pl/programy/") + slug;
    else if (rng.chance(0.06))
        p.bitramawww = QStringLiteral("http://www.bitrama.pl/archiwum/") + slug;
    if (rng.chance(0.04))
        p.ocenauser = QStringLiteral("%1/5").arg(rng.between(1, 5));

    const QString base = QStringLiteral("Programy\\%1\\").arg(u(layout.folder));
    const QString lead = rng.chance(0.5) ? QStringLiteral("\\") : QString();
    // The last digit of the global index chooses the install kind: six in ten are setup programs,
    // and digit 8 has no installer at all.
    switch (globalIndex % 10) {
    case 6: p.install = lead + base + slug + QStringLiteral(".zip"); break;
    case 7: p.install = lead + base + slug + (rng.chance(0.5) ? QStringLiteral(".rar") : QStringLiteral(".RAR")); break;
    case 8: break;  // portable: nothing to install
    case 9: p.install = lead + base + slug + QStringLiteral(".msi"); break;
    default: p.install = lead + base + slug + QStringLiteral("-setup.exe"); break;
    }
    // A program without an installer always gets a run path, so portable entries can still be
    // started.
    if (globalIndex % 4 == 1 || p.install.isEmpty())
        p.run = base + slug + QLatin1Char('\\') + slug + QStringLiteral(".exe");
    if (globalIndex % 5 == 2)
        p.folder = base + slug;
    // Every third program writes its empty install, run and folder values as self-closing tags.
    p.emptyAsSelfClosing = globalIndex % 3 == 0;
    // Generated programs share a small pool of screenshots per group so that
    // even a huge disc is drawn quickly.
    p.picture = QStringLiteral("zrzut-%1-%2.jpg").arg(asciiSlug(u(layout.folder))).arg(serial % 6 + 1);
    // kind follows the category chosen above, so it must be set after the category.
    p.kind = kindForCategory(p.category);
    return p;
}

// A "slot" is a place programs go to: a group's own list or a subgroup.
struct Slot
{
    int group;
    int subgroup;  // 0 = the group itself
};

// Slots are listed group by group, each group's own list first and then its subgroups in table
// order. The seven groups with nine subgroups give 16 slots.
QVector<Slot> allSlots()
{
    QVector<Slot> places;
    for (int g = 0; g < groupCount; ++g)
        for (int s = 0; s <= groupLayout[g].subgroupCount; ++s)
            places.append({g, s});
    return places;
}

// Group indices match groupLayout only until buildCatalogue removes empty groups, so every append
// through this helper must come before that removal.
QVector<DemoProgram> &slotPrograms(DemoCatalogue &catalogue, const Slot &slot)
{
    DemoGroup &group = catalogue.groups[slot.group];
    return slot.subgroup == 0 ? group.programs : group.subgroups[slot.subgroup - 1].programs;
}

} // namespace

int DemoCatalogue::programCount() const
{
    int count = 0;
    forEachProgram(*this, [&count](const DemoProgram &) { ++count; });
    return count;
}

int DemoCatalogue::subgroupCount() const
{
    int count = 0;
    for (const DemoGroup &group : groups)
        count += group.subgroups.size();
    return count;
}

// Only the part before the first '/' counts, and a category without a slash is used whole.
// Example: "Grafika/Edycja zdjęć" gives Graphics, and "Narzędzia/System" falls through to Files.
ScreenKind kindForCategory(const QString &category)
{
    const QString main = category.section(QLatin1Char('/'), 0, 0);
    if (main == QLatin1String("Grafika"))
        return ScreenKind::Graphics;
    if (main == QLatin1String("Internet"))
        return ScreenKind::Browser;
    if (main == QLatin1String("Multimedia"))
        return ScreenKind::Media;
    if (main == QLatin1String("Biuro") || main == QLatin1String("Edukacja"))
        return ScreenKind::Office;
    if (main == QLatin1String("Programowanie"))
        return ScreenKind::Code;
    if (main == QLatin1String("Gry"))
        return ScreenKind::Game;
    return ScreenKind::Files;
}

DemoCatalogue buildCatalogue(int programs, quint64 seed)
{
    DemoCatalogue catalogue;
    catalogue.issue = QStringLiteral("12/2026");
    for (int g = 0; g < groupCount; ++g) {
        DemoGroup group;
        group.caption = u(groupLayout[g].caption);
        group.captionTag = u(groupLayout[g].captionTag);
        for (int s = 0; s < groupLayout[g].subgroupCount; ++s) {
            DemoSubgroup sub;
            sub.caption = u(groupLayout[g].subgroups[s].caption);
            sub.captionTag = u(groupLayout[g].subgroups[s].captionTag);
            sub.position = groupLayout[g].subgroups[s].position;
            group.subgroups.append(sub);
        }
        catalogue.groups.append(group);
    }
    for (int i = 0; i < caseMismatchCount; ++i)
        catalogue.caseMismatches.insert(u(caseMismatches[i].catalogue), u(caseMismatches[i].onDisc));

    const QVector<Slot> places = allSlots();

    // Hand-written programs. With fewer programs than those, take them slot
    // by slot in turn so every group keeps some.
    QVector<QVector<int>> perSlot(places.size());
    // Each hand-written program goes into the list of the slot whose group and subgroup match its
    // entry, in table order.
    for (int i = 0; i < featuredProgramCount; ++i) {
        for (int s = 0; s < places.size(); ++s) {
            if (places[s].group == featuredPrograms[i].group && places[s].subgroup == featuredPrograms[i].subgroup) {
                perSlot[s].append(i);
                break;
            }
        }
    }
    // When every hand-written program fits, all are chosen. Otherwise round r takes the r-th entry
    // of each slot in slot order until the count runs out. Example: 5 programs take the first
    // entry of the first five slots that have one.
    QVector<bool> chosen(featuredProgramCount, programs >= featuredProgramCount);
    int taken = qMin(programs, featuredProgramCount);
    if (programs < featuredProgramCount) {
        int remaining = programs;
        for (int round = 0; remaining > 0; ++round) {
            for (int s = 0; s < places.size() && remaining > 0; ++s) {
                if (round < perSlot[s].size()) {
                    chosen[perSlot[s][round]] = true;
                    --remaining;
                }
            }
        }
    }
    // Appended slot by slot, and within a slot in table order.
    for (int s = 0; s < places.size(); ++s)
        for (int i : perSlot[s])
            if (chosen[i])
                slotPrograms(catalogue, places[s]).append(fromFeatured(featuredPrograms[i]));

    // Generated programs, spread over all places in turn.
    QVector<int> serialInGroup(groupCount, 0);
    // Generated programs continue round-robin over all slots. Example: k = 0 goes to group 0
    // itself, k = 1 to its first subgroup, and k = 3 to group 1 itself. The serial number counts
    // per group across the group and its subgroups, and the global index continues after the
    // hand-written count.
    for (int k = 0; taken < programs; ++k, ++taken) {
        const Slot &slot = places[k % places.size()];
        const int serial = serialInGroup[slot.group]++;
        slotPrograms(catalogue, slot).append(generatedProgram(slot.group, serial, featuredProgramCount + k, seed));
    }

    // Leave out subgroups and groups that ended up empty (only possible for
    // very small discs).
    for (DemoGroup &group : catalogue.groups) {
        // Walks backwards so that removeAt does not shift entries that have not been checked yet.
        for (int s = group.subgroups.size() - 1; s >= 0; --s)
            if (group.subgroups[s].programs.isEmpty())
                group.subgroups.removeAt(s);
    }
    for (int g = catalogue.groups.size() - 1; g >= 0; --g)
        if (catalogue.groups[g].programs.isEmpty() && catalogue.groups[g].subgroups.isEmpty())
            catalogue.groups.removeAt(g);
    return catalogue;
}

} // namespace demo
