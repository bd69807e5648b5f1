#pragma once

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <ctime>

// For the start-up benchmark: when VANDRELO_OPSTART_MERK names a file, the
// moment the window is first painted goes into it, in nanoseconds of the
// monotonic clock, so the time from process start can be taken outside,
// followed by the processor time the process has used up to then.
//
// The first painting is the handling of the first exposure of the native
// window: the window and all its children painted and sent to the screen.
// The paint event of the window itself comes before its children paint, so
// it cannot serve as the moment.
class OpstartMerk : public QObject {
public:
    static void Plaatsen(QWidget& venster)
    {
        const QString bestand = qEnvironmentVariable("VANDRELO_OPSTART_MERK");
        if (!bestand.isEmpty())
            venster.installEventFilter(new OpstartMerk(bestand, venster));
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The native window exists once the widget is about to show.
        if (object == &FVenster && event->type() == QEvent::Show && FVenster.windowHandle()) {
            FVenster.removeEventFilter(this);
            FVenster.windowHandle()->installEventFilter(this);
        } else if (object == FVenster.windowHandle() && event->type() == QEvent::Expose &&
                   FVenster.windowHandle()->isExposed()) {
            object->removeEventFilter(this);
            // The window paints and flushes while it handles the exposure.
            object->event(event);
            Schrijven();
            deleteLater();
            return true;
        }
        return false;
    }

private:
    OpstartMerk(const QString& bestand, QWidget& venster) : QObject(&venster), FBestand(bestand), FVenster(venster) {}

    void Schrijven() const
    {
        const auto nu = std::chrono::steady_clock::now().time_since_epoch();
        timespec processor{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
        QFile merk(FBestand);
        if (merk.open(QIODevice::WriteOnly))
            merk.write(QByteArray::number(qint64(std::chrono::nanoseconds(nu).count())) + ' ' +
                       QByteArray::number(qint64(processor.tv_sec) * 1000000000 + processor.tv_nsec));
    }

    QString FBestand;
    QWidget& FVenster;
};
