/*
 * Parses a count file into a Telling. TellingInCellen splits the bytes into rows of cells, and the
 * first non-blank row is the header; its non-empty cells after the time column (and the optional
 * date column) name the counted columns. Each later non-blank row must carry a start time, with an
 * optional date and end time, and a whole non-negative count per named column. Rows must run in
 * order at one equal interval of 5, 10, 15, 30 or 60 minutes, with no gaps, and may cross midnight
 * when dates are absent. The first failure becomes a TellingFout giving its row, column and
 * message.
 */
#include "telling/Telling.h"

#include "telling/TellingTabel.h"

#include <algorithm>
#include <charconv>

namespace vdl {

namespace {

// The only interval lengths a count may have, in minutes.
constexpr int ToegestaneIntervallen[] = {5, 10, 15, 30, 60};
// At most nine digits; AantalFout rejects longer digit strings before converting them.
constexpr std::int64_t GrootsteAantal = 999999999;

// Strips spaces and tabs at both ends; an all-blank text becomes empty.
std::string_view Getrimd(std::string_view tekst)
{
    const std::size_t begin = tekst.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return tekst.substr(begin, tekst.find_last_not_of(" \t") - begin + 1);
}

std::optional<int> Getal(std::string_view tekst, std::size_t minCijfers, std::size_t maxCijfers)
{
    if (tekst.size() < minCijfers || tekst.size() > maxCijfers)
        return std::nullopt;
    int waarde = 0;
    const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
    // from_chars accepts a leading minus, so the digit check is what rules out signs. Example:
    // "07" with 1..2 digits gives 7, while "-7" and " 7" give nothing.
    if (fout != std::errc() || eind != tekst.data() + tekst.size() ||
        !std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return waarde;
}

// Splits on every occurrence and keeps empty pieces: "a--b" gives "a", "", "b", and an empty text
// gives one empty piece.
std::vector<std::string_view> Delen(std::string_view tekst, char teken)
{
    std::vector<std::string_view> delen;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = tekst.find(teken, begin);
        delen.push_back(tekst.substr(begin, eind == std::string_view::npos ? eind : eind - begin));
        if (eind == std::string_view::npos)
            return delen;
        begin = eind + 1;
    }
}

// "12-03-2026", "12-3-2026" or "2026-03-12".
std::optional<std::chrono::year_month_day> LeesDatum(std::string_view tekst)
{
    const std::vector<std::string_view> delen = Delen(tekst, '-');
    if (delen.size() != 3)
        return std::nullopt;
    // A four-digit first part means year-month-day. Otherwise the order is day-month-year, and the
    // last part must then be the four-digit year.
    const bool jaarEerst = delen[0].size() == 4;
    const auto jaar = Getal(jaarEerst ? delen[0] : delen[2], 4, 4);
    const auto maand = Getal(delen[1], 1, 2);
    const auto dag = Getal(jaarEerst ? delen[2] : delen[0], 1, 2);
    if (!jaar || !maand || !dag)
        return std::nullopt;
    const std::chrono::year_month_day datum{std::chrono::year{*jaar}, std::chrono::month(unsigned(*maand)),
                                            std::chrono::day(unsigned(*dag))};
    // Rejects day numbers the month doesn't have, such as the 31st of a 30-day month.
    if (!datum.ok())
        return std::nullopt;
    return datum;
}

// "07:15", "7.15" or "07:15:00" as minutes after midnight; "24:00" only as an end.
std::optional<int> LeesKloktijd(std::string_view tekst, bool eind)
{
    // A colon takes precedence when present, otherwise the dot is used; a text with neither yields
    // one piece and fails.
    const char scheiding = tekst.find(':') != std::string_view::npos ? ':' : '.';
    const std::vector<std::string_view> delen = Delen(tekst, scheiding);
    // A third part is allowed only as "00" seconds; a missing or non-numeric third part fails the
    // comparison too.
    if (delen.size() < 2 || delen.size() > 3 || (delen.size() == 3 && Getal(delen[2], 2, 2) != 0))
        return std::nullopt;
    const auto uur = Getal(delen[0], 1, 2);
    // Minutes need exactly two digits and hours one or two, so "7.15" passes but "7.5" does not.
    const auto minuut = Getal(delen[1], 2, 2);
    if (!uur || !minuut || *minuut > 59)
        return std::nullopt;
    const int minuten = *uur * 60 + *minuut;
    // "24:00" gives 1440 only as an end time; "24:30", or a start of 24:00, fails.
    if (*uur > 24 || (*uur == 24 && (!eind || *minuut != 0)))
        return std::nullopt;
    return minuten;
}

// begin is in minutes after midnight; eind is set only when the cell gives an end time.
struct Tijdcel {
    std::optional<std::chrono::year_month_day> datum;
    int begin = 0;
    std::optional<int> eind;
};

// The time part of a cell: "07:15" or "07:15-07:30" (blanks allowed round the dash).
std::optional<Tijdcel> LeesTijddeel(std::string_view tekst)
{
    Tijdcel cel;
    // Only the first dash separates start from end; without a dash, substr takes the whole text as
    // the start.
    const std::size_t streep = tekst.find('-');
    const auto begin = LeesKloktijd(Getrimd(tekst.substr(0, streep)), false);
    if (!begin)
        return std::nullopt;
    cel.begin = *begin;
    if (streep != std::string_view::npos) {
        cel.eind = LeesKloktijd(Getrimd(tekst.substr(streep + 1)), true);
        if (!cel.eind)
            return std::nullopt;
    }
    return cel;
}

std::optional<Tijdcel> LeesTijdcel(std::string_view tekst)
{
    // A leading date is taken only when the text before the first space parses as one. Otherwise
    // the whole text is read as a time, so "07:15 - 07:30" still works.
    tekst = Getrimd(tekst);
    const std::size_t spatie = tekst.find(' ');
    if (spatie != std::string_view::npos) {
        if (const auto datum = LeesDatum(tekst.substr(0, spatie))) {
            // Once a date has been read, a bad time part fails the cell instead of falling back.
            auto cel = LeesTijddeel(tekst.substr(spatie + 1));
            if (cel)
                cel->datum = datum;
            return cel;
        }
    }
    return LeesTijddeel(tekst);
}

std::string GeenTijd(std::string_view cel)
{
    return "\"" + std::string(cel) + "\" is geen tijd; verwacht zoals 07:15, 7.15 of 07:15-07:30.";
}

// For a valid count, sets `aantal` and returns nothing; otherwise returns the reason and leaves
// `aantal` untouched.
std::optional<std::string> AantalFout(std::string_view cel, std::int64_t& aantal)
{
    if (cel.empty())
        return "de cel is leeg; vul 0 in waar niets is geteld.";
    const bool negatief = cel.front() == '-';
    const std::string_view cijfers = negatief ? cel.substr(1) : cel;
    const std::size_t teken = cijfers.find_first_not_of("0123456789");
    if (teken == std::string_view::npos && !cijfers.empty()) {
        if (negatief)
            return "\"" + std::string(cel) + "\" is negatief; een telling is een geheel aantal van 0 of meer.";
        // Longer digit strings are refused before stoll, so a converted value never exceeds
        // GrootsteAantal.
        if (cijfers.size() > 9)
            return "\"" + std::string(cel) + "\" is groter dan " + std::to_string(GrootsteAantal) + ".";
        aantal = std::stoll(std::string(cijfers));
        return std::nullopt;
    }
    // It counts as a decimal only when digits are followed by one comma or dot and then at least
    // one more digit, as in "3,5" or "-3.5"; "3." and ",5" get the plain "geen getal" message.
    const bool decimaal = teken != std::string_view::npos && (cijfers[teken] == ',' || cijfers[teken] == '.') &&
                          teken > 0 && teken + 1 < cijfers.size() &&
                          cijfers.find_first_not_of("0123456789", teken + 1) == std::string_view::npos;
    if (decimaal)
        return "\"" + std::string(cel) + "\" is geen geheel aantal; een telling telt voertuigen.";
    return "\"" + std::string(cel) + "\" is geen getal.";
}

// A row whose cells are all empty, or which has no cells at all, counts as blank.
bool LegeRij(const std::vector<std::string>& rij)
{
    return std::all_of(rij.begin(), rij.end(), [](const std::string& cel) { return cel.empty(); });
}

std::string Minuten(int minuten)
{
    return std::to_string(minuten) + (minuten == 1 ? " minuut" : " minuten");
}

}  // namespace

// Reads the text as a start time, so "24:00" is refused here.
std::optional<int> KloktijdUitTekst(std::string_view tekst)
{
    return LeesKloktijd(Getrimd(tekst), false);
}

std::string TijdTekst(int minuten, char scheiding)
{
    // Wraps any minute count, negative ones too, into a single day: -15 gives 23:45 and 1455 gives
    // 00:15.
    const int opDag = ((minuten % MinutenPerDag) + MinutenPerDag) % MinutenPerDag;
    const int uur = opDag / 60;
    const int minuut = opDag % 60;
    std::string tekst;
    // Hours and minutes always get two digits each, so the text is always five characters long.
    tekst += char('0' + uur / 10);
    tekst += char('0' + uur % 10);
    tekst += scheiding;
    tekst += char('0' + minuut / 10);
    tekst += char('0' + minuut % 10);
    return tekst;
}

std::variant<Telling, TellingFout> LeesTelling(std::string_view bytes)
{
    auto gelezen = TellingInCellen(bytes);
    if (auto* fout = std::get_if<TellingFout>(&gelezen))
        return *fout;
    const std::vector<std::vector<std::string>>& rijen = std::get<TellingCellen>(gelezen).Rijen;

    // Leading blank rows are skipped: the header is the first non-blank row and the first data row
    // is the next non-blank one.
    std::size_t kop = 0;
    while (kop < rijen.size() && LegeRij(rijen[kop]))
        ++kop;
    if (kop == rijen.size())
        return TellingFout{0, 0, "Het bestand bevat geen telling."};
    std::size_t eersteRij = kop + 1;
    while (eersteRij < rijen.size() && LegeRij(rijen[eersteRij]))
        ++eersteRij;
    if (eersteRij == rijen.size())
        return TellingFout{kop + 2, 0, "na de kopregel volgt geen rij met tellingen."};

    // The date may stand in a column of its own before the time.
    const std::vector<std::string>& voorbeeld = rijen[eersteRij];
    // The date column is detected from the first data row only: a first cell that parses as a
    // date, in a row of at least two cells, shifts the counts one column to the right.
    const bool datumKolom = voorbeeld.size() > 1 && LeesDatum(voorbeeld[0]).has_value();
    const std::size_t eersteTelkolom = datumKolom ? 2 : 1;

    Telling telling;
    for (std::size_t k = eersteTelkolom; k < rijen[kop].size(); ++k) {
        if (!rijen[kop][k].empty()) {
            telling.Kolommen.push_back(rijen[kop][k]);
            // Columns with an empty header are skipped. KolomNummers keeps each kept column's
            // 1-based position in the file, so errors can point at the right column.
            telling.KolomNummers.push_back(k + 1);
        }
    }
    if (telling.Kolommen.empty())
        return TellingFout{kop + 1, 0, "de kopregel heeft naast de tijd geen kolommen met tellingen."};

    long long vorige = 0;  // the previous interval's start, in minutes from the first day
    int vorigeKlok = 0;
    std::size_t vorigeRij = 0;
    std::optional<std::chrono::sys_days> eersteDag;
    int dagen = 0;  // midnights passed in a count without dates
    for (std::size_t r = eersteRij; r < rijen.size(); ++r) {
        const std::vector<std::string>& rij = rijen[r];
        if (LegeRij(rij))
            continue;
        const std::size_t rijNummer = r + 1;
        // With a date column, the date and time cells are joined with a space so LeesTijdcel can
        // read them as one.
        const std::string tijdTekst = datumKolom ? rij[0] + " " + (rij.size() > 1 ? rij[1] : std::string()) : rij[0];
        const std::optional<Tijdcel> tijd = LeesTijdcel(tijdTekst);
        if (!tijd)
            return TellingFout{rijNummer, datumKolom ? 2u : 1u, GeenTijd(datumKolom ? tijdTekst : rij[0])};

        long long begin = tijd->begin;
        // The first row fixes the count's date and start minute, and also whether every later row
        // must carry a date.
        if (telling.Aantallen.empty()) {
            telling.Datum = tijd->datum;
            telling.BeginMinuut = tijd->begin;
            if (tijd->datum)
                eersteDag = std::chrono::sys_days{*tijd->datum};
        } else if (tijd->datum.has_value() != eersteDag.has_value()) {
            return TellingFout{rijNummer, 1,
                               tijd->datum ? "deze rij heeft een datum en de eerste rij niet."
                                           : "de datum ontbreekt, terwijl de eerste rij er een heeft."};
        }
        if (eersteDag) {
            // With dates, each start is offset by the whole days since the first row's date: 00:15
            // one day later gives 1440 + 15 = 1455.
            begin += (std::chrono::sys_days{*tijd->datum} - *eersteDag).count() * MinutenPerDag;
        } else if (!telling.Aantallen.empty()) {
            // Without dates a count runs on past midnight.
            const int stapNaMiddernacht = tijd->begin + MinutenPerDag - vorigeKlok;
            // A drop in clock time counts as passing midnight only if the step past midnight is at
            // most one interval (an hour while the interval is still unknown). So 23:45 followed
            // by 00:00 at 15 minutes passes midnight. 08:00 after 09:00 is a 23-hour step, so it
            // is reported as an ordering error instead.
            if (tijd->begin < vorigeKlok &&
                stapNaMiddernacht <= (telling.IntervalMinuten ? telling.IntervalMinuten : 60))
                ++dagen;
            begin += static_cast<long long>(dagen) * MinutenPerDag;
        }
        const std::size_t tijdKolom = datumKolom ? 2 : 1;

        if (tijd->eind) {
            // The end may wrap past midnight: 23:45-00:00 gives 15, and an end equal to the start
            // means a whole day.
            int lengte = ((*tijd->eind - tijd->begin) % MinutenPerDag + MinutenPerDag) % MinutenPerDag;
            if (lengte == 0)
                lengte = MinutenPerDag;
            // The first end time fixes the interval, and every later end time must match it.
            if (telling.IntervalMinuten == 0) {
                telling.IntervalMinuten = lengte;
            } else if (lengte != telling.IntervalMinuten) {
                return TellingFout{rijNummer, tijdKolom,
                                   "dit interval duurt " + Minuten(lengte) + ", de eerdere " +
                                       Minuten(telling.IntervalMinuten) + "; de intervallen moeten gelijk zijn."};
            }
        }
        if (!telling.Aantallen.empty()) {
            // The step is measured on the day-adjusted starts, so it stays positive across
            // midnight.
            const long long stap = begin - vorige;
            if (stap == 0)
                return TellingFout{
                    rijNummer, tijdKolom,
                    "de tijd " + TijdTekst(tijd->begin) + " komt al voor in rij " + std::to_string(vorigeRij) + "."};
            if (stap < 0)
                return TellingFout{rijNummer, tijdKolom,
                                   "de tijd " + TijdTekst(tijd->begin) + " komt na " + TijdTekst(vorigeKlok) +
                                       "; de rijen staan niet op volgorde van tijd."};
            // Without end times, the first step fixes the interval, capped at one day.
            if (telling.IntervalMinuten == 0)
                telling.IntervalMinuten = static_cast<int>(std::min<long long>(stap, MinutenPerDag));
            if (stap != telling.IntervalMinuten) {
                // A step that is a whole multiple of the interval means rows are missing: 07:00
                // followed by 07:30 at 15 minutes reports 07:15 as missing. Any other step is an
                // unequal interval.
                if (stap % telling.IntervalMinuten == 0)
                    return TellingFout{rijNummer, tijdKolom,
                                       "na " + TijdTekst(vorigeKlok) + " ontbreekt " +
                                           TijdTekst(vorigeKlok + telling.IntervalMinuten) +
                                           "; de telling heeft een gat."};
                return TellingFout{rijNummer, tijdKolom,
                                   "van " + TijdTekst(vorigeKlok) + " tot " + TijdTekst(tijd->begin) + " is " +
                                       Minuten(static_cast<int>(stap)) + ", de eerdere intervallen " +
                                       Minuten(telling.IntervalMinuten) + "; de intervallen moeten gelijk zijn."};
            }
        }
        // This is checked on every row once the interval is known, so a disallowed length is
        // reported at the row where it first appears.
        if (telling.IntervalMinuten != 0 &&
            std::find(std::begin(ToegestaneIntervallen), std::end(ToegestaneIntervallen), telling.IntervalMinuten) ==
                std::end(ToegestaneIntervallen))
            return TellingFout{rijNummer, tijdKolom,
                               "een interval van " + Minuten(telling.IntervalMinuten) +
                                   "; mogelijk zijn 5, 10, 15, 30 of 60 minuten."};

        std::vector<std::int64_t> aantallen(telling.Kolommen.size());
        for (std::size_t k = 0; k < telling.Kolommen.size(); ++k) {
            const std::size_t kolom = telling.KolomNummers[k];
            // Cells missing from a row shorter than the header are read as empty, and AantalFout
            // reports them as empty cells.
            const std::string_view cel = kolom - 1 < rij.size() ? std::string_view(rij[kolom - 1]) : std::string_view();
            if (auto fout = AantalFout(cel, aantallen[k]))
                return TellingFout{rijNummer, kolom, std::move(*fout)};
        }
        telling.Aantallen.push_back(std::move(aantallen));
        // These hold the last accepted row, for the next row's step and for the error messages.
        vorige = begin;
        vorigeKlok = tijd->begin;
        vorigeRij = rijNummer;
    }

    // The interval is still unknown only when a single row without an end time was read.
    if (telling.IntervalMinuten == 0)
        return TellingFout{vorigeRij, 0, "de telling heeft maar een rij; het spitsuur vraagt een heel uur."};
    const long long duur = static_cast<long long>(telling.Aantallen.size()) * telling.IntervalMinuten;
    // Example: four 10-minute rows make 40 minutes and fail, while six rows make 60 and pass.
    if (duur < 60)
        return TellingFout{vorigeRij, 0,
                           "de telling beslaat " + Minuten(static_cast<int>(duur)) +
                               ", minder dan een uur; het spitsuur vraagt een heel uur."};
    return telling;
}

}  // namespace vdl
