/*
 * Computes per-arm results for a Brilon/Stuwe roundabout. The twelve relation intensities give
 * each arm a circle flow and an entry flow. The table row for the circle and entry lane counts
 * gives A and B, and the capacity is A·e^(−B·circle/10000). Then come the I/C ratio, the mean wait
 * and the mean queue. The wait uses the ratio as parsed back from its label text.
 */
#include "modules/BrilonRekenen.h"

#include "model/Afronden.h"
#include "model/GetalTekst.h"
#include "modules/BrilonTeksten.h"

#include <cmath>

namespace vdl {

namespace {

// One row of the capacity formula for one combination of circle and entry lane counts.
struct Capaciteitsparameters {
    int RijstrokenRotonde;
    int RijstrokenToerit;
    long double A;  // pae/uur
    long double B;
};

// One circle lane with a two-lane entry has no row.
constexpr std::array<Capaciteitsparameters, 5> ParameterTabel{{
    {1, 1, 1089.0L, 7.42L},
    {2, 1, 1200.0L, 7.38L},
    {3, 1, 1200.0L, 7.38L},
    {2, 2, 1553.0L, 6.69L},
    {3, 2, 2018.0L, 6.68L},
}};

std::int64_t Afronden(long double waarde)
{
    return static_cast<std::int64_t>(RondHalfEven(waarde));
}

// Seconds, from the ratio x as its label shows it.
std::int64_t GemWachttijd(long double x, long double capaciteit)
{
    const long double overschot = x - 1.0L;
    return Afronden(900.0L * (overschot + std::sqrt(overschot * overschot + 8.0L * x / capaciteit)) +
                    1.0L / capaciteit / 3600.0L);
}

}  // namespace

BrilonInvoer BrilonAlleenDeelnemendeArmen(BrilonInvoer invoer)
{
    // An arm that does not take part gets one entry lane. Any relation that starts or ends at that
    // arm is set to 0; VanArm and NaarArm count from 1.
    for (int k = 0; k < 4; ++k)
        if (!invoer.DoetMee[k])
            invoer.RijstrokenToerit[k] = 1;
    for (std::size_t r = 0; r < BrilonRelaties.size(); ++r)
        if (!invoer.DoetMee[BrilonRelaties[r].VanArm - 1] || !invoer.DoetMee[BrilonRelaties[r].NaarArm - 1])
            invoer.Intensiteit[r] = 0;
    return invoer;
}

BrilonResultaat BrilonRekenen(const BrilonInvoer& gegeven)
{
    const BrilonInvoer invoer = BrilonAlleenDeelnemendeArmen(gegeven);
    // Slot 0 stays unused, so q[n] holds relation n.
    std::array<std::int64_t, 13> q{};  // q[1] .. q[12]
    for (std::size_t r = 0; r < invoer.Intensiteit.size(); ++r)
        q[r + 1] = invoer.Intensiteit[r];

    // For example, arm 1's circle flow is q5+q6+q9 and its entry flow is q1+q2+q3.
    const std::array<std::int64_t, 4> rotonde{q[5] + q[6] + q[9], q[8] + q[9] + q[12], q[11] + q[12] + q[3],
                                              q[2] + q[3] + q[6]};
    const std::array<std::int64_t, 4> toerit{q[1] + q[2] + q[3], q[4] + q[5] + q[6], q[7] + q[8] + q[9],
                                             q[10] + q[11] + q[12]};

    // An entry without a row of its own keeps the parameters of the entry before it.
    long double a = 0;
    long double b = 0;
    BrilonResultaat resultaat;
    for (int k = 0; k < 4; ++k) {
        for (const auto& rij : ParameterTabel)
            if (rij.RijstrokenRotonde == invoer.RijstrokenRotonde &&
                rij.RijstrokenToerit == invoer.RijstrokenToerit[k]) {
                a = rij.A;
                b = rij.B;
            }

        BrilonArmResultaat& arm = resultaat[k];
        arm.DoetMee = invoer.DoetMee[k];
        arm.IntensiteitRotonde = rotonde[k];
        arm.IntensiteitToerit = toerit[k];
        // With A 1200, B 7.38 and a circle flow of 1000, the factor is e^−0.738 ≈ 0.478, giving a
        // capacity of about 574.
        arm.CapaciteitToerit = Afronden(a * std::pow(2.7182818L, -b / 10000.0L * rotonde[k]));
        // A zero capacity leaves the ratio, wait and queue at their defaults and avoids a division
        // by zero.
        if (arm.CapaciteitToerit == 0)
            continue;

        const long double capaciteit = arm.CapaciteitToerit;
        arm.IcVerhouding = static_cast<double>(toerit[k] / capaciteit);
        // Parsing the label text back means the wait is computed from the same rounded ratio the
        // dialog shows.
        const long double x = StringToReal(BrilonIcVerhoudingTekst(arm));
        arm.GemWachttijd = GemWachttijd(x, capaciteit);
        // The mean queue is the entry flow per second times the mean wait in seconds.
        arm.GemWachtrij = Afronden(toerit[k] / 3600.0L * arm.GemWachttijd);
    }
    return resultaat;
}

}  // namespace vdl
