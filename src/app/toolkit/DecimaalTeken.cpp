/*
 * Takes the system locale's decimal point when it is one ASCII character, else ','.
 */
#include "toolkit/DecimaalTeken.h"

#include <QLocale>

char DecimaalTeken()
{
    const QString teken = QLocale::system().decimalPoint();
    return teken.size() == 1 && teken[0].unicode() < 0x80 ? char(teken[0].unicode()) : ',';
}
