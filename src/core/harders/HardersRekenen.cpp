/*
 * Computes the capacities and reserves of the eight minor streams of a priority intersection in a
 * fixed chain of steps. Intensities are converted to vehicles and then to pae using the slope of
 * their arm. Basis gives each stream and partial stream its conflicting flow, gap, basic capacity,
 * saturation and alfa. Pv then applies the impedance by streams of higher rank, Pw the
 * sub-intersection rule, Po and Rcap the shared-lane rule, and finally each stream gets a
 * waiting-time class. Every step reads fields set by the step before it, so the order of the steps
 * matters.
 */
#include "harders/HardersRekenen.h"

#include "harders/AlfaTabel.h"
#include "harders/BCTabel.h"
#include "harders/KritischeHiaat.h"
#include "harders/LwTabel.h"
#include "model/Afronden.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vdl {

namespace {

// Indices into HardersResultaat::Stromen, in the order of HardersBeoordeeldeStromen: S3 is [0] and
// S12 is [7].
enum Hoofdstroom { S3, S4, S5, S6, S9, S10, S11, S12 };
// Indices into HardersResultaat::Deelstromen, in the order its comment lists.
enum Deelstroom { D3A, D5A, D5B, D6A, D6B, D9A, D11A, D11B, D12A, D12B };

// Stream n at [n]; [0] is not used.
using PerStroom = std::array<std::int64_t, 13>;

std::int64_t Rond(long double x)
{
    // Ties go to the even neighbour, so 22.5 gives 22 and 23.5 gives 24.
    return static_cast<std::int64_t>(RondHalfEven(x));
}

long double HellingFactor(int procent)
{
    // The factor turns vehicles into pae by the slope of the arm. For example, 100 veh/h on an arm
    // at -4% gives 170 pae/h. Level ground, and any value not listed, gives 1.1.
    switch (procent) {
    case -4: return 1.7L;
    case -2: return 1.4L;
    case 2: return 1.0L;
    case 4: return 0.9L;
    default: return 1.1L;  // level
    }
}

PerStroom Voertuigen(const HardersInvoer& invoer)
{
    PerStroom q{};
    for (int n = 1; n <= 12; ++n) {
        // Streams that a T-junction lacks keep 0 vehicles, so they add nothing to any conflicting
        // flow. For example, 100 pae/h becomes 100 / 1.1 = 90.9, rounded to 91 veh/h.
        if (HardersStroomBestaat(n, invoer.TKruispunt))
            q[n] = Rond(invoer.Intensiteit[n - 1] / 1.1L);
    }
    return q;
}

PerStroom Paeintensiteiten(const HardersInvoer& invoer, const PerStroom& q)
{
    PerStroom ipae{};
    for (int n = 1; n <= 12; ++n)
        ipae[n] = Rond(q[n] * HellingFactor(invoer.HellingArm[(n - 1) / 3]));
    return ipae;
}

// Steps up to Alfa, which depend on the stream alone.
HardersStroom Basis(const char* nm, std::int64_t ipae, std::int64_t somQ, long double t)
{
    HardersStroom s;
    s.Nm = nm;
    s.IPAE = ipae;
    // The conflicting flow is capped at 1600 before the table lookup and is stored capped as well.
    s.SomQ = static_cast<int>(std::min<std::int64_t>(somQ, 1600));
    s.T = t;
    const int tabelwaarde = BasisCapaciteit(s.SomQ, t);
    // A gap without a column of its own gives 0 from BasisCapaciteit, so the midway columns are
    // tried next. Adding 10 keeps Pb at 10 or more even when both lookups give 0, so the division
    // on the next line never divides by zero.
    s.Pb = (tabelwaarde != 0 ? tabelwaarde : BasisCapaciteitTussenwaarde(s.SomQ, t)) + 10;
    // For example, 300 pae against a Pb of 610 gives an IC of 49.18, which falls in class 50 in
    // AlfaWaarde.
    s.IC = std::clamp(static_cast<long double>(ipae) / s.Pb * 100, 0.0L, 100.0L);
    s.Alfa = AlfaWaarde(s.IC);
    return s;
}

// Streams of a side road that share one lane, left turn first.
std::vector<std::vector<Hoofdstroom>> GedeeldeStroken(const HardersInvoer& invoer)
{
    // On a T-junction, streams 4 and 6 share a lane only when neither has a lane of its own.
    if (invoer.TKruispunt) {
        // With an own lane for one turn the other is alone on its lane as well.
        if (!invoer.EigenStrook4 && !invoer.EigenStrook6)
            return {{S6, S4}};
        return {};
    }
    std::vector<std::vector<Hoofdstroom>> stroken;
    const auto zijweg = [&](bool rechtsEigen, bool linksEigen, Hoofdstroom rechts, Hoofdstroom rechtdoor,
                            Hoofdstroom links) {
        // A side road with no own lanes shares one lane among all three streams. An own lane for
        // only the left turn leaves straight on and right turn sharing, and an own lane for only
        // the right turn leaves left turn and straight on sharing.
        if (!rechtsEigen && !linksEigen)
            stroken.push_back({links, rechtdoor, rechts});
        else if (!rechtsEigen)
            stroken.push_back({rechtdoor, rechts});
        else if (!linksEigen)
            stroken.push_back({links, rechtdoor});
        // Own lanes for both turns leave straight on a lane of its own.
    };
    zijweg(invoer.EigenStrook4, invoer.EigenStrook6, S4, S5, S6);
    zijweg(invoer.EigenStrook10, invoer.EigenStrook12, S10, S11, S12);
    return stroken;
}

void GedeeldeStrook(std::array<HardersStroom, 8>& h, const std::vector<Hoofdstroom>& strook)
{
    std::int64_t som = 0;
    for (Hoofdstroom s : strook)
        som += h[s].IPAE;
    // Returning here also keeps the division by noemer below from dividing by zero.
    if (som == 0) {
        // No traffic, no lane capacity: each stream shows its own capacity.
        for (Hoofdstroom s : strook) {
            h[s].Po = h[s].Pw;
            h[s].Rcap = h[s].Pw;
        }
        return;
    }
    long double noemer = 0;
    for (Hoofdstroom s : strook)
        noemer += static_cast<long double>(h[s].IPAE) / som / h[s].Pw;
    const int capaciteit = static_cast<int>(Rond(1 / noemer));
    for (Hoofdstroom s : strook) {
        h[s].Po = capaciteit;
        h[s].Rcap = capaciteit - som;
    }
}

}  // namespace

bool HardersStroomBestaat(int stroom, bool tKruispunt)
{
    // On a four-arm junction every stream 1 to 12 exists.
    return !tKruispunt || (stroom >= 2 && stroom <= 8 && stroom != 5);
}

HardersWachttijd WachttijdKlasse(std::int64_t rcap, std::int64_t ipae)
{
    // No traffic gives "0 sec." whatever the reserve, even a negative one. With traffic, a reserve
    // of 200 gives "15 sec." and a reserve of 100 gives ">20 sec." and "Nee".
    if (ipae == 0 || rcap >= 601)
        return {"0 sec.", "Ja"};
    if (rcap < HardersKleinsteAcceptabeleRcap)
        return {">20 sec.", "Nee"};
    if (rcap <= 175)
        return {"20 sec.", "Ja"};
    if (rcap <= 250)
        return {"15 sec.", "Ja"};
    return {"<15 sec.", "Ja"};
}

HardersResultaat HardersRekenen(const HardersInvoer& invoer)
{
    const bool drietak = invoer.TKruispunt;
    const bool deelkruispunten = invoer.OpstelruimteAanwezig;

    HardersResultaat r;
    // For example, a T-junction where left-turners can pass around each other gives "Drietak2".
    r.Variant = std::string(drietak ? "Drietak" : "Viertak") + (deelkruispunten ? "2" : "");
    // The 2x2 through layout applies only without sub-intersections; it affects the critical gaps
    // through hiaat.
    r.Rechtdoor2x2 = !deelkruispunten && (invoer.RechtdoorArm1 == 2 || invoer.RechtdoorArm3 == 2);

    const PerStroom q = Voertuigen(invoer);
    const PerStroom ipae = Paeintensiteiten(invoer, q);
    // Right-turners of the main road on a lane of their own hinder nobody.
    const std::int64_t r1 = Rond(q[1] * (invoer.EigenStrook1 ? 0.0L : 0.5L));
    const std::int64_t r7 = Rond(q[7] * (invoer.EigenStrook7 ? 0.0L : 0.5L));

    // The gap depends only on the movement, the priority sign, the 2x2 flag and the speed, so
    // streams 9 to 12 reuse the gaps of 3 to 6.
    const auto hiaat = [&](HardersBeweging b) {
        return KritischeHiaat(b, invoer.Voorrang, r.Rechtdoor2x2, invoer.Snelheid);
    };
    const long double t3 = hiaat(HardersBeweging::LinksafHoofdweg);
    const long double t4 = hiaat(HardersBeweging::RechtsafZijweg);
    const long double t5 = hiaat(HardersBeweging::RechtdoorZijweg);
    const long double t6 = hiaat(HardersBeweging::LinksafZijweg);

    auto& h = r.Stromen;
    auto& d = r.Deelstromen;
    // Conflicting flows add up vehicles (q), while the stream's own load is its pae value.
    h[S3] = Basis("3", ipae[3], q[7] + q[8], t3);
    h[S4] = Basis("4", ipae[4], r7 + q[8], t4);
    h[S5] = Basis("5", ipae[5], r7 + q[1] + q[2] + q[3] + q[8] + q[9], t5);
    h[S6] = Basis("6", ipae[6], r7 + q[2] + q[3] + q[8] + q[9] + q[10] + q[11], t6);
    h[S9] = Basis("9", ipae[9], q[1] + q[2], t3);
    h[S10] = Basis("10", ipae[10], r1 + q[2], t4);
    h[S11] = Basis("11", ipae[11], r1 + q[7] + q[8] + q[9] + q[2] + q[3], t5);
    h[S12] = Basis("12", ipae[12], r1 + q[8] + q[9] + q[2] + q[3] + q[4] + q[5], t6);
    // Each partial stream keeps the full pae of its stream but faces only part of the conflicting
    // flow. For 5 and 11, the A and B parts add up to the conflicting flow of the whole stream.
    d[D3A] = Basis("3A", ipae[3], q[9] + q[8] + q[7], t3);
    d[D5A] = Basis("5A", ipae[5], r7 + q[8] + q[9], t5);
    d[D5B] = Basis("5B", ipae[5], q[1] + q[2] + q[3], t5);
    d[D6A] = Basis("6A", ipae[6], r7 + q[8] + q[9], t6);
    d[D6B] = Basis("6B", ipae[6], q[2] + q[3] + q[10] + q[11] + q[12], t6);
    d[D9A] = Basis("9A", ipae[9], q[3] + q[2] + q[1], t3);
    d[D11A] = Basis("11A", ipae[11], r1 + q[2] + q[3], t5);
    d[D11B] = Basis("11B", ipae[11], q[7] + q[8] + q[9], t5);
    d[D12A] = Basis("12A", ipae[12], r1 + q[2] + q[3], t6);
    d[D12B] = Basis("12B", ipae[12], q[8] + q[9] + q[4] + q[5] + q[6], t6);

    // Impedance by streams of higher rank; the products run left to right as the method writes them.
    const auto a = [&](Hoofdstroom s) { return h[s].Alfa; };
    const auto aDeel = [&](Deelstroom s) { return d[s].Alfa; };
    const auto rond = [](long double x) { return static_cast<int>(Rond(x)); };
    // These four streams are hindered by no other minor stream, so their Pv is simply Pb.
    for (Hoofdstroom s : {S3, S4, S9, S10})
        h[s].Pv = h[s].Pb;
    // For example, alfas of 0.9001 and 0.8001 on a Pb of 500 give 360.08, which rounds to 360.
    h[S5].Pv = rond(a(S3) * a(S9) * h[S5].Pb);
    h[S11].Pv = rond(a(S9) * a(S3) * h[S11].Pb);
    d[D3A].Pv = rond(d[D3A].Pb * aDeel(D9A));
    d[D9A].Pv = rond(d[D9A].Pb * aDeel(D3A));
    d[D5A].Pv = rond(d[D5A].Pb * aDeel(D9A));
    d[D5B].Pv = rond(d[D5B].Pb * aDeel(D3A));
    d[D11A].Pv = rond(d[D11A].Pb * aDeel(D3A));
    d[D11B].Pv = rond(d[D11B].Pb * aDeel(D9A));
    // On a T-junction stream 6 is hindered only by 3, and stream 12 and its partial streams have a
    // capacity of 0.
    if (drietak) {
        h[S6].Pv = rond(h[S6].Pb * a(S3));
        h[S12].Pv = 0;
        d[D6A].Pv = d[D6A].Pb;
        d[D6B].Pv = rond(d[D6B].Pb * aDeel(D3A));
        d[D12A].Pv = 0;
        d[D12B].Pv = 0;
    } else {
        h[S6].Pv = rond(a(S3) * a(S9) * a(S10) * a(S11) * h[S6].Pb);
        h[S12].Pv = rond(a(S9) * a(S3) * a(S4) * a(S5) * h[S12].Pb);
        d[D6A].Pv = rond(d[D6A].Pb * aDeel(D9A));
        d[D6B].Pv = rond(aDeel(D3A) * a(S10) * aDeel(D11A) * aDeel(D12A) * d[D6B].Pb);
        d[D12A].Pv = rond(d[D12A].Pb * aDeel(D3A));
        d[D12B].Pv = rond(aDeel(D9A) * a(S4) * aDeel(D5A) * aDeel(D6A) * d[D12B].Pb);
    }

    // Sub-intersections: the partial streams decide only when the left-turners pass around each other.
    if (deelkruispunten) {
        for (Deelstroom s : {D3A, D9A, D5B, D6B, D11B, D12B})
            d[s].Pw = d[s].Pv;
        for (Deelstroom s : {D5A, D6A, D11A, D12A})
            d[s].Pw = rond(LwFactor(invoer.Lw, d[s].Alfa) * d[s].Pv);
        h[S3].Pw = d[D3A].Pw;
        h[S9].Pw = d[D9A].Pw;
        h[S4].Pw = h[S4].Pv;
        h[S10].Pw = h[S10].Pv;
        // A side-road stream takes the weaker of its two sub-intersections.
        h[S5].Pw = std::min(d[D5A].Pw, d[D5B].Pw);
        h[S6].Pw = std::min(d[D6A].Pw, d[D6B].Pw);
        h[S11].Pw = std::min(d[D11A].Pw, d[D11B].Pw);
        h[S12].Pw = std::min(d[D12A].Pw, d[D12B].Pw);
    } else {
        // In this case the partial streams keep a Pw of 0.
        for (HardersStroom& s : h)
            s.Pw = s.Pv;
    }

    for (HardersStroom& s : h) {
        // Po keeps the capacity as computed, possibly 0, while Pw is raised to at least 1 so it
        // can serve as a divisor in GedeeldeStrook. For example, stream 12 on a T-junction gets Po
        // 0, Pw 1 and Rcap 0.
        s.Po = s.Pw;
        s.Pw = std::max(s.Pw, 1);
        s.Rcap = s.Po - s.IPAE;
    }
    // This runs after Po and Rcap are set, and overwrites both for the streams that share a lane.
    for (const auto& strook : GedeeldeStroken(invoer))
        GedeeldeStrook(h, strook);

    for (HardersStroom& s : h) {
        // The class is taken from the final Rcap, after the shared-lane rule.
        const HardersWachttijd klasse = WachttijdKlasse(s.Rcap, s.IPAE);
        s.Wachttijd = klasse.Wachttijd;
        s.Acceptabel = klasse.Acceptabel;
    }
    return r;
}

}  // namespace vdl
