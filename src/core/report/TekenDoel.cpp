/*
 * Only the dialog image and the report sheet follow dark mode.
 */
#include "report/TekenDoel.h"

namespace vdl {

TekenKleuren KleurenVoor(TekenDoel doel, bool donkerModusAan)
{
    const bool scherm = doel == TekenDoel::DialoogAfbeelding || doel == TekenDoel::Voorbeeld;
    if (scherm && donkerModusAan)
        return {DonkerAchtergrond, DonkerVoorgrond};
    return {Wit, Zwart};
}

}  // namespace vdl
