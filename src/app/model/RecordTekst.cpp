#include "model/RecordTekst.h"

namespace {

bool BreektDeRegel(QChar teken)
{
    switch (teken.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString EenRegel(const QString& tekst)
{
    QString regel = tekst;
    regel.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& teken : regel)
        if (BreektDeRegel(teken))
            teken = QLatin1Char(' ');
    return regel;
}

std::string RecordTekst(const QString& tekst)
{
    return EenRegel(tekst).toStdString();
}
