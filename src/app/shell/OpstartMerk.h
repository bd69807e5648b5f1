#pragma once

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <ctime>

// For the start-up benchmark: when VANDRELO_OPSTART_MERK names a file, the
// moment the window is first painted goes into it, in nanoseconds of the
// monotonic clock, so the time from process start can be taken outside,
// followed by the processor time the process has used up to then.
class OpstartMerk : public QObject {
public:
    static void Plaatsen(QWidget& venster)
    {
        const QString bestand = qEnvironmentVariable("VANDRELO_OPSTART_MERK");
        if (!bestand.isEmpty())
            venster.installEventFilter(new OpstartMerk(bestand, &venster));
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto nu = std::chrono::steady_clock::now().time_since_epoch();
            timespec processor{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
            QFile merk(FBestand);
            if (merk.open(QIODevice::WriteOnly))
                merk.write(QByteArray::number(qint64(std::chrono::nanoseconds(nu).count())) + ' ' +
                           QByteArray::number(qint64(processor.tv_sec) * 1000000000 + processor.tv_nsec));
            object->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    OpstartMerk(const QString& bestand, QObject* ouder) : QObject(ouder), FBestand(bestand) {}

    QString FBestand;
};
