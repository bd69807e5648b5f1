/*
 * Both functions clean edit-box text with vdl::EenRegel by way of std::string; EenRegel turns the
 * result back into a QString.
 */
#include "model/RecordTekst.h"

#include "model/EenRegel.h"

QString EenRegel(const QString& tekst)
{
    return QString::fromStdString(RecordTekst(tekst));
}

std::string RecordTekst(const QString& tekst)
{
    return vdl::EenRegel(tekst.toStdString());
}
