#include "reminder/ImageList.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QVector>

#include <limits>

// Outside any namespace, as Qt's resource macro requires.
static void InitImagesResource()
{
    Q_INIT_RESOURCE(images);
}

namespace {
// A picture at 1x with its "@2x" twin, whatever the scale of the screen at start-up (Qt adds
// the twin by itself only for that scale, and a window may move to another screen). Qt reads
// a file as it is added to an icon; this reads each picture when it is first to be drawn, and
// the twin only when a size larger than the picture is asked, so that start-up reads only the
// pictures the first window shows, and a screen at 1x never reads a twin.
class TTwoScaleIconEngine final : public QIconEngine
{
public:
    explicit TTwoScaleIconEngine(const QString& base) : FBase(base) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        ForSize(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return ForSize(size).pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return ForSize(size).pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return ForSize(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return ForSize(QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()))
            .availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("TTwoScaleIconEngine"); }
    QIconEngine* clone() const override { return new TTwoScaleIconEngine(*this); }

private:
    // The pictures read so far, with the twin once `size` (in device pixels) is larger than the
    // picture.
    const QIcon& ForSize(const QSize& size)
    {
        if (FRead.isNull())
            FRead.addFile(FBase + QStringLiteral(".png"));
        if (!FTwinRead) {
            const QSize single = FRead.availableSizes().value(0);
            if (size.width() > single.width() || size.height() > single.height()) {
                FRead.addFile(FBase + QStringLiteral("@2x.png"));
                FTwinRead = true;
            }
        }
        return FRead;
    }

    QString FBase;
    QIcon FRead;
    bool FTwinRead = false;
};

QIcon TwoScaleIcon(const QString& base)
{
    return QIcon(new TTwoScaleIconEngine(base));
}
} // namespace

void RegisterPictures()
{
    static const bool registered = (InitImagesResource(), true);
    Q_UNUSED(registered);
}

QIcon CategoryImage(int index)
{
    RegisterPictures();
    if (index < 0 || index >= ImageCount)
        return QIcon();
    // Loaded on first use and kept: the icons are drawn many times per refresh.
    static QVector<QIcon> images(ImageCount);
    if (images[index].isNull())
        images[index] = TwoScaleIcon(QStringLiteral(":/images/list/%1").arg(index, 2, 10, QLatin1Char('0')));
    return images[index];
}

QIcon ToolBarImage(const QString& name)
{
    RegisterPictures();
    static QHash<QString, QIcon> images;
    auto it = images.find(name);
    if (it == images.end())
        it = images.insert(name, TwoScaleIcon(QStringLiteral(":/images/toolbar/%1").arg(name)));
    return *it;
}

QIcon TrayImage()
{
    RegisterPictures();
    static const QIcon image = TwoScaleIcon(QStringLiteral(":/images/tray"));
    return image;
}

QIcon ApplicationImage()
{
    RegisterPictures();
    static const QIcon image = [] {
        QIcon icon;
        // The sizes a window manager shows: each file is read when it is added, so the large
        // ones (in the hicolor theme for menus and launchers) are left out of start-up.
        for (int size : {16, 32, 48})
            icon.addFile(QStringLiteral(":/images/taskwick-%1.png").arg(size), QSize(size, size));
        return icon;
    }();
    return image;
}
