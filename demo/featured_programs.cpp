#include "featured_programs.h"

#include <iterator>

namespace demo {

// Group indexes (see the layout in catalogue.cpp):
//   0 Grafika i fotografia     1 Internet i komunikacja   2 Audio i wideo
//   3 Biuro i nauka            4 System i bezpieczeństwo  5 Dla programistów
//   6 Gry
//
// Field order: group, subgroup, name, picture, desc, www, license, category,
// lang, require, size, install, run, folder, ocenared, bitkwww, bitramawww,
// ocenauser, flags.

const FeaturedProgram featuredPrograms[] = {
    // ---- Grafika i fotografia ------------------------------------------
    {0, 0, "Paleta Pro 2.4", "paleta.jpg",
     "Prosty, ale zaskakująco sprawny program do malowania i szkicowania. Obsługuje warstwy, "
     "pędzle z teksturą i tablety graficzne z czułością na nacisk. Świetny na start dla osób, "
     "które chcą spróbować rysunku cyfrowego.",
     "http://www.paletapro.pl", "Freeware", "Grafika/Malowanie", "polski", "Windows 10/11",
     "18,7 MB", R"(\Programy\Grafika\paleta-pro-2.4-setup.exe)", "", "", 8,
     "http://www.bitrama.pl/programy/paleta-pro", "", "", 0},
    {0, 0, "PixoKonwerter", "pixokonwerter.jpg",
     "Zmienia format, rozmiar i nazwy setek zdjęć jednym kliknięciem. Czyta pliki JPG, PNG, TIFF, "
     "WebP i RAW z popularnych aparatów. Przed konwersją pokazuje podgląd efektu, a ustawienia "
     "można zapisać jako gotowy profil.",
     "www.pixokonwerter.com/pl", "Freeware", "Grafika/Konwersja", "angielski, polski",
     "Windows 7/8/10/11", "6,1 MB", R"(Programy\Grafika\pixokonwerter.exe)", "",
     R"(Programy\Grafika\pixokonwerter)", 7, "", "", "", 0},
    {0, 0, "Zrzutnik Ekranu", "zrzutnik.jpg",
     "Wykonuje zrzuty całego ekranu, wybranego okna lub dowolnego obszaru, także z opóźnieniem. "
     "Na zrzucie można od razu dorysować strzałki, ramki i podpisy, a potem zapisać go na dysku "
     "lub skopiować do schowka. Wersja przenośna – nie wymaga instalacji.",
     "http://zrzutnik.pl", "Freeware", "Narzędzia/Zrzuty ekranu", "polski", "Windows 10/11",
     "3,4 MB", "", R"(Programy\Grafika\zrzutnik\zrzutnik.exe)", R"(Programy\Grafika\zrzutnik)", 9,
     "", "", "", 0},
    {0, 1, "FotoNet Studio 5", "fotonet.jpg",
     "Rozbudowany edytor zdjęć z warstwami, maskami i ponad stu filtrami. Automatycznie poprawia "
     "ekspozycję, balans bieli i usuwa efekt czerwonych oczu. Wygodny tryb wsadowy pozwala obrobić "
     "całą sesję zdjęciową naraz. Redakcja Bitramy poleca!",
     "http://www.fotonet-studio.pl", "Freeware", "Grafika/Edycja zdjęć", "polski",
     "Windows 10/11, 4 GB RAM, karta grafiki z DirectX 11", "84,2 MB",
     R"(\Programy\Grafika\fotonet-setup.exe)", "", R"(Programy\Grafika\fotonet)", 10,
     "http://www.bitrama.pl/programy/fotonet-studio", "", "4,8/5 (1253 głosy)", ImgOnSeparateLines},
    {0, 1, "Retuszer Portretów", "retuszer.jpg",
     "Wygładza cerę, usuwa drobne niedoskonałości i rozjaśnia oczy na portretach. Wszystkie zmiany "
     "są nieniszczące, więc w każdej chwili można wrócić do oryginału.",
     "www.retuszer.pl", "Shareware, 30 dni", "Grafika/Edycja zdjęć", "polski", "Windows 10/11",
     "22,9 MB", R"(Programy\Grafika\retuszer-setup.exe)", "", "", 6, "", "", "", 0},
    {0, 1, "Panorama Sklejacz", "panorama.jpg",
     "Skleja kilka zdjęć w jedną szeroką panoramę, samodzielnie dopasowując perspektywę i jasność "
     "kadrów. Radzi sobie także z panoramami pionowymi i sferycznymi 360°.",
     "http://www.panorama-sklejacz.org", "Open Source (MIT)", "Grafika/Panoramy", "angielski",
     "Windows 7/8/10/11, 2 GB RAM", "15,0 MB", R"(Programy\Grafika\panorama-sklejacz.zip)", "", "",
     7, "", "", "", 0},
    {0, 1, "Album Rodzinny 2026", "album.jpg",
     "Porządkuje domowe zdjęcia według dat, miejsc i rozpoznanych twarzy. Z wybranych fotografii "
     "przygotuje pokaz slajdów z muzyką albo album gotowy do wydruku.",
     "www.albumrodzinny.pl/pobierz", "Freeware", "Grafika/Katalogowanie", "polski", "Windows 10/11",
     "41,3 MB", R"(\Programy\Grafika\album2026.msi)", "", "", 5, "",
     "http://www.bitrama.pl/porady/album-rodzinny", "", 0},
    {0, 2, "Wektorek", "wektorek.jpg",
     "Edytor grafiki wektorowej do tworzenia logo, ikon, plakatów i schematów. Zapisuje pliki SVG, "
     "PDF i EPS, a rysunek można w każdej chwili powiększyć bez utraty jakości.",
     "http://www.wektorek.org", "GPL", "Grafika/Wektorowa", "wielojęzyczny (w tym polski)",
     "Windows 7/8/10/11", "35,6 MB", R"(Programy\Grafika\wektorek.rar)", "", "", 8,
     "http://www.bitrama.pl/programy/wektorek", "", "", 0},
    {0, 2, "Bryła 3D", "bryla3d.jpg",
     "Program do modelowania trójwymiarowego dla początkujących. Z gotowych brył buduje się meble, "
     "budynki czy figurki, które potem można wydrukować na drukarce 3D.",
     "www.bryla3d.pl", "Freeware", "Grafika/3D", "polski",
     "Windows 10/11, 8 GB RAM, karta grafiki z OpenGL 4.3", "126 MB",
     R"(\Programy\Grafika\bryla3d-setup.exe)", "", R"(Programy\Grafika\bryla3d)", 6, "", "", "", 0},

    // ---- Internet i komunikacja ------------------------------------------
    {1, 0, "Pocztex 3", "pocztex.jpg",
     "Klient poczty elektronicznej obsługujący wiele kont jednocześnie. Ma wbudowany filtr "
     "antyspamowy, kalendarz i książkę adresową. Wiadomości można szyfrować, a całą skrzynkę "
     "przenieść z innego programu w kilka minut.",
     "http://www.pocztex-mail.pl", "Freeware", "Internet/Poczta", "polski", "Windows 10/11",
     "28,4 MB", R"(\Programy\Internet\Pocztex-Setup.EXE)", "", "", 9,
     "http://www.bitrama.pl/programy/pocztex", "", "", ReorderedFields},
    {1, 0, "Komunikator Gadułka", "gadulka.jpg",
     "Lekki komunikator do rozmów tekstowych i głosowych. Pokazuje, kto ze znajomych jest "
     "dostępny, pozwala przesyłać pliki i prowadzić rozmowy grupowe.",
     "www.gadulka.pl", "Freeware", "Internet/Komunikatory", "polski", "Windows 7/8/10/11", "9,8 MB",
     R"(Programy\Internet\gadulka-instalator.exe)", "", "", 4, "", "", "", 0},
    {1, 0, "FTP Przewoźnik", "ftp.jpg",
     "Dwupanelowy klient FTP, SFTP i WebDAV. Pliki przeciąga się między komputerem a serwerem jak "
     "w zwykłym menedżerze plików, a przerwane transfery są automatycznie wznawiane.",
     "http://www.ftp-przewoznik.net", "Open Source (GPL)", "Internet/FTP", "angielski, polski",
     "Windows 7/8/10/11", "11,2 MB", R"(Programy\Internet\ftp-przewoznik-setup.exe)",
     R"(Programy\Internet\ftp-przewoznik\ftpp.exe)", R"(Programy\Internet\ftp-przewoznik)", 8, "",
     "", "", 0},
    {1, 1, "Nawigator Lekki", "nawigator.jpg",
     "Szybka przeglądarka internetowa, która nawet na starszym komputerze nie zajmuje dużo "
     "pamięci. Ma karty, tryb prywatny, synchronizację zakładek i wbudowany czytnik artykułów "
     "bez reklam.",
     "http://www.nawigator-lekki.pl", "Freeware", "Internet/Przeglądarki",
     "wielojęzyczny (w tym polski)", "Windows 10/11", "96,5 MB",
     R"(\Programy\Internet\nawigator-setup.exe)", "", "", 7,
     "http://www.bitrama.pl/programy/nawigator-lekki", "", "", 0},
    {1, 1, "Blokada Reklam", "blokada.jpg",
     "Dodatek do popularnych przeglądarek, który ukrywa reklamy, wyskakujące okienka i skrypty "
     "śledzące. Strony wczytują się szybciej, a listę wyjątków łatwo dopasować do własnych potrzeb.",
     "www.blokadareklam.pl", "Open Source (MIT)", "Internet/Dodatki do przeglądarek", "polski",
     "Windows 10/11, przeglądarka zgodna z Chromium lub Firefox", "1,1 MB", "", "",
     R"(Programy\Internet\blokada-reklam)", 8, "", "", "", SelfClosingEmpty},
    {1, 1, "Czytnik RSS Wiadomości", "czytnikrss.jpg",
     "Zbiera nagłówki z ulubionych serwisów w jednym miejscu i powiadamia o nowych wpisach. "
     "Artykuły można czytać offline, oznaczać gwiazdką i wysyłać znajomym.",
     "http://www.czytnik-rss.com.pl", "Freeware", "Internet/Czytniki RSS", "polski",
     "Windows 7/8/10/11", "4,7 MB", R"(Programy\Internet\czytnik-rss.zip)", "", "", 3, "", "", "",
     0},
    {1, 0, "Pobieracz Plików", "pobieracz.jpg",
     "Menedżer pobierania, który dzieli pliki na części i ściąga je równolegle, dzięki czemu "
     "pobieranie trwa krócej. Zaplanuje ściąganie na noc i wyłączy komputer po zakończeniu pracy.",
     "www.pobieracz.pl", "Freeware", "Narzędzia/Pobieranie", "polski", "Windows 10/11", "7,3 MB",
     R"(\Programy\Internet\pobieracz-setup.exe)", "", "", 6, "", "", "", 0},
    {1, 0, "Monitor Łącza", "monitorlacza.jpg",
     "Mierzy prędkość i opóźnienia połączenia z internetem, rysuje wykresy zużycia transferu "
     "i ostrzega o przekroczeniu limitu. Przydatny przy łączach mobilnych z pakietem danych.",
     "http://www.monitor-lacza.pl/program/pobierz/wersja-2026", "Freeware", "Narzędzia/Sieć",
     "polski", "Windows 10/11", "2,9 MB", "", R"(Programy\Internet\monitor-lacza\monitor.exe)",
     R"(Programy\Internet\monitor-lacza)", 5, "", "", "", 0},
    {1, 0, "Kurier Wideorozmów", "kurier.jpg",
     "Wideorozmowy w jakości HD dla maksymalnie dwunastu osób, bez zakładania konta – wystarczy "
     "wysłać rozmówcom link. Program udostępnia też ekran i nagrywa spotkania.",
     "www.kurier-wideo.pl", "Freeware (do użytku domowego)", "Internet/Komunikatory",
     "angielski, polski", "Windows 10/11, kamera internetowa, mikrofon", "64,0 MB",
     R"(Programy\Internet\kurier-setup.exe)", "", "", 7, "", "", "", 0},

    // ---- Audio i wideo ----------------------------------------------------
    {2, 0, "Odtwarzacz Melodia", "melodia.jpg",
     "Odtwarzacz muzyki i filmów, który radzi sobie z niemal każdym formatem bez doinstalowywania "
     "kodeków. Ma korektor graficzny, listy odtwarzania, obsługę napisów i zgrabny tryb mini.",
     "http://www.melodia-player.pl", "Freeware", "Multimedia/Odtwarzacze", "polski",
     "Windows 7/8/10/11", "31,8 MB", R"(\Programy\Multimedia\melodia-setup.exe)", "", "", 9,
     "http://www.bitrama.pl/programy/melodia", "", "", ImgOnSeparateLines},
    {2, 0, "Radio Fala Online", "radiofala.jpg",
     "Ponad trzy tysiące stacji radiowych z całego świata, w tym wszystkie ważniejsze rozgłośnie "
     "polskie. Audycje można nagrywać do plików MP3 według harmonogramu.",
     "www.radiofala.pl", "Freeware", "Multimedia/Radio internetowe", "polski",
     "Windows 10/11, połączenie z internetem", "5,5 MB", R"(Programy\Multimedia\radiofala.exe)", "",
     "", -1, "", "", "", 0},
    {2, 1, "Kadr Montaż Wideo", "kadr.jpg",
     "Wielościeżkowy edytor wideo z przejściami, napisami i korekcją kolorów. Gotowy film zapisze "
     "w jakości 4K albo od razu w formacie dla serwisów społecznościowych. Dołączone szablony "
     "ułatwiają przygotowanie filmu z wakacji.",
     "http://www.kadr-wideo.pl", "Shareware, 30 dni", "Multimedia/Wideo", "polski",
     "Windows 10/11, 8 GB RAM", "212 MB", R"(\Programy\Multimedia\kadr-setup.exe)", "",
     R"(Programy\Multimedia\kadr)", 8, "http://www.bitrama.pl/programy/kadr-montaz-wideo", "", "",
     0},
    {2, 1, "Konwerter Filmów Plus", "konwerterfilmow.jpg",
     "Przekształca filmy między formatami MP4, MKV, AVI i WebM, korzystając z przyspieszenia "
     "sprzętowego karty graficznej. Potrafi też wyciąć fragment filmu albo wyodrębnić samą "
     "ścieżkę dźwiękową.",
     "www.konwerterfilmow.pl", "Freeware", "Multimedia/Konwersja", "angielski, polski",
     "Windows 7/8/10/11", "47,1 MB", R"(Programy\Multimedia\konwerter-filmow-plus.exe)", "", "", 7,
     "", "", "", 0},
    {2, 1, "Napisy Edytor", "napisy.jpg",
     "Tworzy i poprawia napisy do filmów w formatach SRT, ASS i MicroDVD. Synchronizuje je "
     "z obrazem na podstawie ścieżki dźwiękowej i sprawdza pisownię.",
     "http://napisy-edytor.pl", "Open Source (GPL)", "Multimedia/Napisy", "polski", "Windows 10/11",
     "8,6 MB", "", R"(Programy\Multimedia\napisy\napisy.exe)", "", 6, "", "", "", 0},
    {2, 2, "Studio Nagrań Domowych", "studionagran.jpg",
     "Nagrywa i miksuje wiele ścieżek audio, ma zestaw efektów, metronom i stroik. Projekt można "
     "wyeksportować do WAV, FLAC lub MP3.",
     "www.studio-nagran.pl", "Freeware", "Multimedia/Audio", "polski",
     "Windows 10/11, karta dźwiękowa ASIO zalecana", "73,9 MB",
     R"(\Programy\Multimedia\Studio Nagran\setup.exe)", "", R"(Programy\Multimedia\Studio Nagran)",
     8, "", "", "", 0},
    {2, 2, "Tagger MP3", "tagger.jpg",
     "Uzupełnia tagi plików muzycznych na podstawie internetowych baz płyt, pobiera okładki "
     "i porządkuje nazwy plików według wybranego wzoru.",
     "http://www.taggermp3.net", "Freeware", "Narzędzia/Pliki muzyczne", "angielski",
     "Windows 7/8/10/11", "3,2 MB", R"(Programy\Multimedia\taggermp3.zip)", "", "", 5, "", "", "",
     0},
    {2, 2, "Nagrywarka Płyt", "nagrywarka.jpg",
     "Nagrywa płyty CD, DVD i Blu-ray z danymi, muzyką i filmami, tworzy i wypala obrazy ISO. "
     "Sprawdza poprawność zapisu i potrafi skopiować płytę jeden do jednego.",
     "www.nagrywarka.pl", "Freeware", "Narzędzia/Nagrywanie płyt", "polski",
     "Windows 7/8/10/11, nagrywarka CD/DVD", "12,4 MB",
     R"(\Programy\Multimedia\nagrywarka-setup.exe)", "", "", 7, "", "", "", PictureNotOnDisc},

    // ---- Biuro i nauka ----------------------------------------------------
    {3, 0, "Pisarz Biuro 7", "pisarz.jpg",
     "Kompletny pakiet biurowy: edytor tekstu, arkusz kalkulacyjny i program do prezentacji. "
     "Otwiera i zapisuje dokumenty w formatach DOCX, XLSX, PPTX i ODF. Ma polski słownik "
     "ortograficzny i słownik synonimów.",
     "http://www.pisarzbiuro.pl", "Freeware", "Biuro/Pakiety biurowe", "polski",
     "Windows 10/11, 4 GB RAM", "312 MB", R"(\Programy\Biuro\pisarz7.msi)", "", "", 9,
     "http://www.bitrama.pl/programy/pisarz-biuro", "", "", 0},
    {3, 0, "Notatki & Zadania", "notatki.jpg",
     "Notes i lista zadań w jednym: notatki z obrazkami, przypomnienia, etykiety i wyszukiwarka. "
     "Dane mogą być synchronizowane z telefonem przez własny serwer lub chmurę „Notatki & Zadania "
     "Online”.",
     "www.notatki-zadania.pl", "Freeware", "Biuro/Organizery", "polski", "Windows 10/11", "14,6 MB",
     R"(Programy\Biuro\notatki-zadania-setup.exe)", "", "", 7, "", "", "bardzo dobry", 0},
    {3, 0, "Kalkulator Kredytów Hipotecznych i Lokat Bankowych – Edycja Rozszerzona 2026",
     "kalkulator.jpg",
     "Oblicza ratę kredytu przy stałym i zmiennym oprocentowaniu, pokazuje harmonogram spłat "
     "i porównuje oferty banków. Przyda się też przy planowaniu lokat i nadpłat.",
     "http://www.kalkulator-kredytowy-plus.com.pl/pobierz/2026", "Shareware, 14 dni",
     "Biuro/Finanse", "polski", "Windows 7/8/10/11", "5,0 MB",
     R"(Programy\Biuro\kalkulator-kredytow.exe)", "", "", 4, "", "", "", ReorderedFields},
    {3, 0, "Faktura Mała Firma", "faktura.jpg",
     "Wystawia faktury, rachunki i paragony, prowadzi ewidencję klientów i towarów. Na bieżąco "
     "śledzi płatności i przypomina o zaległościach. Wersja demonstracyjna pozwala wystawić "
     "20 dokumentów.",
     "www.faktura-malafirma.pl", "Demo", "Biuro/Finanse", "polski", "Windows 10/11", "52,7 MB",
     R"(\Programy\Biuro\faktura-demo.exe)", "", "", 6, "",
     "http://www.bitrama.pl/testy/programy-do-faktur", "", 0},
    {3, 0, "Skaner Tekstu OCR", "ocr.jpg",
     "Zamienia zeskanowane dokumenty i zdjęcia kartek na edytowalny tekst. Rozpoznaje polskie "
     "znaki, tabele i układ kolumn, a wynik zapisuje do DOCX albo PDF z warstwą tekstową.",
     "http://www.skaner-ocr.pl", "Shareware, 30 dni", "Narzędzia/Biuro", "polski", "Windows 10/11",
     "88,0 MB", R"(Programy\Biuro\skaner-ocr-setup.exe)", "", "", 8, "", "", "", 0},
    {3, 1, "Słówka Angielskie", "slowka.jpg",
     "Program do nauki słownictwa metodą powtórek w odstępach czasu. Zawiera 6000 słów "
     "z nagraniami wymowy lektora, podzielonych na poziomy od A1 do C1.",
     "www.slowka-angielskie.pl", "Freeware", "Edukacja", "polski, angielski", "Windows 7/8/10/11",
     "148 MB", R"(Programy\Edukacja\slowka.zip)", "", "", 8, "", "", "", 0},
    {3, 1, "Atlas Nieba", "atlasnieba.jpg",
     "Planetarium na ekranie komputera: pokazuje niebo widziane z dowolnego miejsca na Ziemi "
     "o wybranej godzinie. Program jest dostępny tylko do pobrania ze strony autora, dlatego "
     "nie ma go na płycie.",
     "http://www.atlas-nieba.org", "Open Source (GPL)", "Edukacja/Astronomia",
     "wielojęzyczny (w tym polski)", "Windows 10/11", "390 MB", "", "", "", 9, "", "", "",
     SelfClosingEmpty},
    {3, 1, "Tabliczka Mnożenia dla Dzieci", "tabliczka.jpg",
     "Kolorowa gra edukacyjna, w której dzieci ćwiczą mnożenie i dzielenie, zbierając gwiazdki "
     "i odblokowując kolejne poziomy.",
     "www.tabliczka-dla-dzieci.pl", "Freeware", "Edukacja", "polski", "Windows 7/8/10/11",
     "21,3 MB", R"(\Programy\Edukacja\tabliczka-setup.exe)", "", "", 10, "", "", "", 0},
    {3, 1, "Chemik Laborant", "chemik.jpg",
     "Wirtualne laboratorium chemiczne z układem okresowym, kalkulatorem mas molowych i animacjami "
     "reakcji. Przydatne przy odrabianiu lekcji i przed maturą.",
     "http://www.chemik-laborant.edu.pl", "Freeware", "Edukacja/Chemia", "polski", "Windows 10/11",
     "33,0 MB", R"(Programy\Edukacja\chemik-laborant.exe)", "", R"(Programy\Edukacja\chemik)", 7,
     "", "", "", 0},

    // ---- System i bezpieczeństwo -------------------------------------------
    {4, 0, "Czyściciel Dysku", "czysciciel.jpg",
     "Usuwa pliki tymczasowe, stare kopie aktualizacji i zawartość pamięci podręcznej "
     "przeglądarek, odzyskując nawet kilkadziesiąt gigabajtów. Przed usunięciem pokazuje dokładną "
     "listę plików.",
     "http://www.czysciciel.pl", "Freeware", "System/Narzędzia", "polski", "Windows 10/11",
     "9,9 MB", R"(\Programy\System\czysciciel-setup.exe)", "", "", 8,
     "http://www.bitrama.pl/programy/czysciciel-dysku", "", "", 0},
    {4, 1, "Archiwista", "archiwista.jpg",
     "Archiwizer obsługujący formaty ZIP, 7Z, RAR, TAR i ISO. Tworzy archiwa samorozpakowujące "
     "się i dzielone na części, a hasłem szyfruje je algorytmem AES-256. Integruje się z menu "
     "kontekstowym Eksploratora.",
     "www.archiwista.pl", "Freeware", "Narzędzia/Archiwizery", "polski", "Windows 7/8/10/11",
     "4,4 MB", R"(Programy\Narzedzia\archiwista.RAR)", "", "", 9,
     "http://www.bitrama.pl/programy/archiwista", "", "", 0},
    {4, 1, "Paczka ZIP Lite", "paczkazip.jpg",
     "Najprostszy możliwy archiwizer: przeciągnij pliki na okno, a powstanie archiwum ZIP. "
     "Nie wymaga instalacji i mieści się na każdym pendrivie.",
     "http://paczkazip.net", "Open Source (MIT)", "Narzędzia/Archiwizery", "angielski",
     "Windows 7/8/10/11", "880 kB", R"(Programy\Narzedzia\paczka-zip-lite.zip)",
     R"(Programy\Narzedzia\paczka-zip-lite\paczka.exe)", "", 5, "", "", "", 0},
    {4, 0, "Menedżer Autostartu", "autostart.jpg",
     "Pokazuje wszystkie programy, usługi i zadania uruchamiane razem z systemem. Zbędne pozycje "
     "można wyłączyć jednym kliknięciem, co wyraźnie skraca czas startu Windows.",
     "www.autostart-menedzer.pl", "Freeware", "Narzędzia/System", "polski", "Windows 10/11",
     "2,1 MB", "", R"(Programy\System\autostart\autostart.exe)", R"(Programy\System\autostart)", 7,
     "", "", "", 0},
    {4, 0, "Kopia Zapasowa Domowa", "kopia.jpg",
     "Automatycznie tworzy kopie zapasowe dokumentów i zdjęć na dysku zewnętrznym, w sieci lub "
     "w chmurze. Kopie przyrostowe zajmują mało miejsca, a przywrócenie pliku sprzed tygodnia "
     "trwa chwilę.",
     "http://www.kopia-domowa.pl", "Freeware (do użytku domowego)", "Narzędzia/Kopie zapasowe",
     "polski", "Windows 10/11", "25,8 MB", R"(\Programy\System\kopia-domowa-setup.exe)", "", "", 8,
     "", "www.bitrama.pl/porady/kopia-zapasowa-krok-po-kroku", "", 0},
    {4, 0, "Sterowniki Aktualizator", "sterowniki.jpg",
     "Wyszukuje nowsze wersje sterowników do karty graficznej, dźwiękowej i sieciowej. W naszym "
     "teście program nie znalazł żadnej nowej wersji, choć producenci już je udostępnili – "
     "traktujcie go raczej jako ciekawostkę.",
     "www.sterowniki-aktualizator.com", "Shareware, 15 dni", "System/Sterowniki", "angielski",
     "Windows 10/11", "16,2 MB", R"(Programy\System\sterowniki-setup.exe)", "", "", 0, "", "",
     "1/5", PictureNotOnDisc},
    {4, 2, "Tarcza Antywirus Free", "tarcza.jpg",
     "Darmowy antywirus z ochroną w czasie rzeczywistym, skanerem poczty i osłoną przed "
     "wyłudzaniem danych. Bazy wirusów aktualizują się kilka razy dziennie, a tryb gracza "
     "wstrzymuje powiadomienia podczas gry.",
     "http://www.tarcza-antywirus.pl", "Freeware", "System/Antywirusy", "polski",
     "Windows 10/11, 2 GB RAM, połączenie z internetem", "4,2 MB (instalator sieciowy)",
     R"(\Programy\System\tarcza-free-setup.exe)", "", "", 8,
     "http://www.bitrama.pl/programy/tarcza-antywirus", "", "", 0},
    {4, 2, "Sejf Haseł", "sejf.jpg",
     "Przechowuje hasła w zaszyfrowanej bazie chronionej jednym hasłem głównym. Generuje silne "
     "hasła, ostrzega przed powtórzonymi i wypełnia formularze logowania w przeglądarce.",
     "www.sejf-hasel.pl", "Open Source (GPL)", "System/Bezpieczeństwo", "polski",
     "Windows 7/8/10/11", "7,7 MB", R"(Programy\System\sejf-hasel.zip)", "",
     R"(Programy\System\sejf-hasel)", 9, "", "", "", 0},
    {4, 2, "Gumka Śladów", "gumka.jpg",
     "Czyści historię przeglądania, listy ostatnio otwieranych plików i inne ślady pracy na "
     "komputerze. Pliki usuwa trwale, wielokrotnie nadpisując je losowymi danymi.",
     "http://gumka-sladow.pl", "Freeware", "Narzędzia/Prywatność", "polski", "Windows 10/11",
     "3,0 MB", R"(Programy\System\gumka-setup.exe)", "", "", 6, "", "", "", ReorderedFields},

    // ---- Dla programistów ---------------------------------------------------
    {5, 0, "Koder Edytor", "koder.jpg",
     "Edytor kodu z kolorowaniem składni ponad 80 języków, podpowiadaniem nazw i obsługą "
     "repozytoriów Git. Podświetla pary znaczników HTML, np. <b> i </b>, oraz nawiasy w kodzie.",
     "http://www.koder-edytor.dev", "Open Source (MIT)", "Programowanie/Edytory", "angielski",
     "Windows 10/11", "58,3 MB", R"(\Programy\Programowanie\koder-setup.exe)", "", "", 9,
     "http://www.bitrama.pl/programy/koder-edytor", "", "", 0},
    {5, 0, "Porównywacz Plików", "porownywacz.jpg",
     "Porównuje dwa pliki tekstowe lub całe foldery i wyraźnie zaznacza różnice. Zmiany można "
     "scalać fragment po fragmencie.",
     "www.porownywacz.pl", "Open Source (GPL)", "Narzędzia/Pliki", "polski", "Windows 7/8/10/11",
     "6,6 MB", R"(Programy\Programowanie\porownywacz-setup.exe)", "", "", 7, "", "", "", 0},
    {5, 0, "Baza Lite SQL", "bazalite.jpg",
     "Graficzne narzędzie do przeglądania i edycji baz danych SQLite. Projekt powstał w dziale "
     "R&D niewielkiej firmy z Gdańska, a dziś rozwija go społeczność. Wbudowany edytor zapytań "
     "podpowiada nazwy tabel i kolumn.",
     "http://www.bazalite.org", "Open Source (MPL)", "Programowanie/Bazy danych",
     "angielski, polski", "Windows 10/11", "19,4 MB", R"(Programy\Programowanie\bazalite.zip)", "",
     "", 8, "", "", "", 0},
    {5, 0, "Hex Podgląd", "hexpodglad.jpg",
     "Edytor szesnastkowy, który bez trudu otwiera pliki o rozmiarze wielu gigabajtów. Szuka "
     "sekwencji bajtów, liczy sumy kontrolne i porównuje pliki binarne.",
     "www.hexpodglad.pl", "Freeware", "Narzędzia/Pliki", "ANG/PL", "Windows 7/8/10/11", "2,5 MB",
     "", R"(Programy\Programowanie\hexpodglad\hex.exe)", R"(Programy\Programowanie\hexpodglad)", 7,
     "", "", "", SelfClosingEmpty},
    {5, 0, "Kompilator Pascala Szkolny", "pascal.jpg",
     "Środowisko programowania w Pascalu przygotowane z myślą o uczniach i nauczycielach "
     "informatyki. Ma polskie komunikaty błędów, debugger krokowy i zbiór ćwiczeń z rozwiązaniami.",
     "http://www.pascal-szkolny.edu.pl/pobierz", "GPL", "Programowanie/Kompilatory", "polski",
     "Windows 7/8/10/11", "44,0 MB", R"(\Programy\Programowanie\pascal-szkolny.exe)", "", "", 8, "",
     "http://www.bitrama.pl/kurs-programowania/pascal", "", 0},
    {5, 0, "Wyrażenia Regularne Tester", "regex.jpg",
     "Pozwala sprawdzić wyrażenie regularne na przykładowym tekście i od razu zobaczyć "
     "dopasowania. Przykład: wzorzec <b>(.*?)</b> wyłowi pogrubione fragmenty, a [a-z]+&[0-9]+ "
     "znajdzie pary słowo&liczba.",
     "www.regex-tester.pl", "Freeware", "Narzędzia/Programowanie", "polski", "Windows 10/11",
     "1,8 MB", R"(Programy\Programowanie\regex-tester.rar)", "", "", 6, "", "", "", DescInCdata},
    {5, 0, "Ikonopis", "ikonopis.jpg",
     "Edytor ikon i kursorów dla programistów. Z jednego rysunku przygotuje zestaw ikon "
     "w rozmiarach od 16 do 256 pikseli i zapisze go w pliku ICO.",
     "http://www.ikonopis.pl", "Freeware", "Grafika/Ikony", "polski", "Windows 7/8/10/11", "3,6 MB",
     R"(Programy\Programowanie\ikonopis-setup.exe)", "", "", -1, "", "", "", 0},

    // ---- Gry --------------------------------------------------------------
    {6, 0, "Kulki 3D", "kulki.jpg",
     "Trójwymiarowa wersja klasycznej gry logicznej: ustawiaj kulki w tym samym kolorze w linie "
     "po pięć, zanim zapełnią całą planszę. Trzy poziomy trudności i tabela najlepszych wyników.",
     "www.kulki3d.pl", "Freeware", "Gry", "polski", "Windows 7/8/10/11", "8,1 MB",
     R"(Programy\Gry\kulki.zip)", R"(Programy\GRY\kulki\kulki.exe)", R"(Programy\Gry\kulki)", 10,
     "http://www.bitrama.pl/programy/kulki-3d", "", "5/5", 0},
    {6, 1, "Sudoku Łamigłówki", "sudoku.jpg",
     "Ponad dziesięć tysięcy plansz sudoku w pięciu stopniach trudności oraz odmiany "
     "z przekątnymi i nieregularnymi polami. Program podpowiada kolejny ruch i sprawdza "
     "rozwiązanie.",
     "http://www.sudoku-lamiglowki.pl", "Freeware", "Gry/Logiczne", "polski", "Windows 7/8/10/11",
     "6,0 MB", R"(\Programy\Gry\sudoku.zip)", "", "", 7, "", "", "", 0},
    {6, 1, "Kostka Mahjong", "mahjong.jpg",
     "Pasjans z kamieniami mahjong ułożonymi w kilkadziesiąt kształtów. Zdejmuj pary takich "
     "samych kamieni, aż wyczyścisz planszę.",
     "www.kostka-mahjong.pl", "Freeware (z reklamami)", "Gry/Logiczne", "polski", "Windows 10/11",
     "39,5 MB", R"(Programy\Gry\mahjong-setup.exe)", "", "", 5, "", "", "", 0},
    {6, 1, "Wieża Hanoi Deluxe", "hanoi.jpg",
     "Znana łamigłówka w nowej oprawie: przenieś wszystkie krążki na inny słupek, nie kładąc "
     "większego na mniejszym. Tryb wyzwań liczy ruchy i czas.",
     "http://hanoi-deluxe.pl", "Freeware", "Gry", "polski", "Windows 7/8/10/11", "12,0 MB", "",
     R"(Programy\Gry\hanoi\hanoi.exe)", "", 4, "", "", "", 0},
    {6, 1, "Krzyżówkowicz", "",
     "Generator krzyżówek i program do ich rozwiązywania. Hasła pochodzą ze słownika liczącego "
     "120 tysięcy wyrazów, a gotową krzyżówkę można wydrukować.",
     "www.krzyzowkowicz.pl", "Shareware, 30 dni", "Gry/Słowne", "polski", "Windows 10/11",
     "17,9 MB", R"(\Programy\Gry\krzyzowkowicz-setup.exe)", "", "", -1, "", "", "", 0},
    {6, 0, "Rajd Mazurski", "rajd.jpg",
     "Wyścigi samochodowe po szutrowych drogach Mazur. W wersji demonstracyjnej dostępne są dwie "
     "trasy i trzy auta. Pełna wersja oferuje tryb kariery i grę przez sieć.",
     "http://www.rajd-mazurski.pl", "Demo", "Gry/Wyścigi", "polski, angielski",
     "Windows 10/11, 8 GB RAM, karta grafiki z 4 GB pamięci", "1,4 GB",
     R"(\Programy\Gry\rajd-mazurski-demo.exe)", "", "", 7,
     "http://www.bitrama.pl/programy/rajd-mazurski", "", "", 0},
    {6, 0, "Szachy Mistrz", "szachy.jpg",
     "Szachy z silnikiem o regulowanej sile gry, od zupełnego nowicjusza po arcymistrza. Analizuje "
     "rozegrane partie i wskazuje błędy, a baza zawiera 50 tysięcy partii mistrzowskich.",
     "www.szachy-mistrz.pl", "Freeware", "Gry/Planszowe", "polski", "Windows 7/8/10/11", "27,2 MB",
     R"(Programy\Gry\szachy.rar)", "", "", 8, "", "", "", 0},
    {6, 0, "Statki na Bałtyku", "statki.jpg",
     "Gra w statki z kampanią fabularną i bitwami z komputerem albo ze znajomym przez internet. "
     "Plansze można powiększyć nawet do 20×20 pól.",
     "http://www.statki-na-baltyku.pl", "Freeware", "Gry/Strategiczne", "polski", "Windows 10/11",
     "55,0 MB", R"(Programy\Gry\statki-setup.exe)", "", "", 6, "", "", "", 0},
    {6, 0, "Kreator Map do Gier", "kreatormap.jpg",
     "Edytor map i poziomów do gier dwuwymiarowych. Mapy buduje się z kafelków, a gotowy poziom "
     "zapisuje w formacie JSON lub XML, który łatwo wczytać we własnej grze.",
     "www.kreator-map.pl", "Open Source (MIT)", "Narzędzia/Gry", "angielski", "Windows 7/8/10/11",
     "10,5 MB", "", "", R"(Programy\Gry\kreator-map)", 7, "", "", "", ReorderedFields},
};

// std::size reads the length from the array itself, so the count follows added or removed rows
// without a manual update.
const int featuredProgramCount = static_cast<int>(std::size(featuredPrograms));

// Each pair maps a catalogue path, written exactly as in a program's field, to a disc path with
// forward slashes and no leading slash. The Kulki 3D entry's install and folder paths use
// Programy\Gry, while its run path spells Programy\GRY. The mapping gives that run path the Gry
// spelling, so all three name one directory. The Pocztex 3 key keeps its leading backslash and
// mixed-case .EXE because it must match that install field character for character.
const CaseMismatch caseMismatches[] = {
    // Folder written in capitals in the catalogue only.
    {R"(Programy\GRY\kulki\kulki.exe)", "Programy/Gry/kulki/kulki.exe"},
    // File name in mixed case in the catalogue, lower case on the disc.
    {R"(\Programy\Internet\Pocztex-Setup.EXE)", "Programy/Internet/pocztex-setup.exe"},
};

// Derived the same way as featuredProgramCount, so it always equals the number of pairs in
// caseMismatches.
const int caseMismatchCount = static_cast<int>(std::size(caseMismatches));

} // namespace demo
