/*
 * Runs a drawing step and turns its failures into messages for the user instead of letting them
 * escape. A shortage of drawing resources and a failed allocation both get the same warning to
 * close programs and restart; any other std::exception is shown with its own text. The boolean
 * result tells the caller whether the step finished.
 */
#include "report/TekenBewaking.h"

#include "model/ProjectData.h"
#include "toolkit/EVcl.h"

#include <new>

namespace {

QString Caption()
{
    return QString::fromUtf8(vdl::ApplicatieNaam);
}

void OnvoldoendeGeheugenMelden()
{
    EVcl::MesWarning(Caption(), QString(),
                     QStringLiteral("Onvoldoende geheugen voor optimale werking. Sluit 1 of meerdere programma's af "
                                    "en start ") +
                         Caption() + QStringLiteral(" opnieuw."),
                     QStringLiteral("&OK"));
}

}  // namespace

bool TekenenBewaakt(const std::function<void()>& tekenen)
{
    try {
        tekenen();
        return true;
    } catch (const OnvoldoendeTekenMiddelen&) {
        OnvoldoendeGeheugenMelden();
    } catch (const std::bad_alloc&) {
        OnvoldoendeGeheugenMelden();
    } catch (const std::exception& e) {
        EVcl::MesError(Caption(), QString(), QString::fromUtf8(e.what()), QStringLiteral("&OK"));
    }
    return false;
}
