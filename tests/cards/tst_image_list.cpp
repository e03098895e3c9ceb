// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_pictures.h"
#include "cards/image_list.h"
#include "deck/card_catalogue.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtTest>

using cards::WindowPicture;

namespace {

// One picture whose size differs from the usual 75 by 139, in device-independent pixels.
struct SizeRow {
    int imageNumber;
    int width;
    int height;
};

// Every picture is 75 x 139 but these.
constexpr SizeRow kOddSizes[] = {
    {10, 74, 138}, {22, 75, 135}, {23, 75, 135}, {24, 75, 135}, {28, 75, 135}, {29, 75, 135}, {31, 75, 135},
    {32, 75, 135}, {25, 75, 136}, {26, 75, 136}, {27, 75, 136}, {30, 75, 136}, {34, 75, 136}, {35, 75, 136},
    {33, 75, 134}, {36, 75, 137}, {37, 75, 137}, {78, 75, 136}, {79, 76, 135},
};

// Linear search of kOddSizes, falling back to 75 by 139; for example, 79 gives 76 by 135 and 1
// gives 75 by 139.
QSize sizeOf(int imageNumber)
{
    for (const SizeRow& row : kOddSizes) {
        if (row.imageNumber == imageNumber)
            return QSize(row.width, row.height);
    }
    return QSize(75, 139);
}

QString cardFile(int imageNumber, bool twin)
{
    return QStringLiteral(":/cards/%1%2.jpg")
        .arg(imageNumber, 2, 10, QLatin1Char('0'))
        .arg(twin ? QStringLiteral("@2x") : QString());
}

// True when the test runs scaled, as with QT_SCALE_FACTOR=2, where the list is expected to hand
// out twins.
bool highResolution()
{
    return qApp->devicePixelRatio() > 1.0;
}

// One row for every image number from 1 to kImageCount, with its expected size; two tests share
// these rows.
void addImageRows()
{
    QTest::addColumn<int>("imageNumber");
    QTest::addColumn<QSize>("size");
    for (int n = 1; n <= deck::kImageCount; ++n)
        QTest::addRow("image %02d", n) << n << sizeOf(n);
}

// Gives empty bytes when the file cannot be opened, and the callers treat empty bytes as failure.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts distinct ARGB values pixel by pixel. The conversion first makes every scan line hold
// 32-bit QRgb values that can be read directly.
int colourCount(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            colours.insert(line[x]);
    }
    return int(colours.size());
}

} // namespace

class TestImageList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The suite also runs with QT_SCALE_FACTOR=2; without this, a platform
        // that ignored it would make that run a second 1x run and hide the twins.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }

    void everyImageAtItsOwnSize_data() { addImageRows(); }
    // At 2x the pixmap holds twice the pixels but keeps the same logical size: image 10 is 148 by
    // 276 pixels and still 74 by 138 device-independent.
    void everyImageAtItsOwnSize()
    {
        QFETCH(int, imageNumber);
        QFETCH(QSize, size);
        const QPixmap picture = cards::imageList().image(imageNumber);
        QVERIFY(!picture.isNull());
        const qreal ratio = highResolution() ? 2.0 : 1.0;
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
        QCOMPARE(picture.size(), size * int(ratio));
        // It is the file of its own number, not a neighbour's.
        const QImage file(cardFile(imageNumber, ratio > 1));
        // Comparing decoded pixels in one common format shows the list returned this number's own
        // file and not a neighbour of the same size.
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
                 file.convertToFormat(QImage::Format_RGB32));
    }

    void twinIsTwiceTheSize_data() { addImageRows(); }
    // Checks the files themselves, whatever scale the test runs at.
    void twinIsTwiceTheSize()
    {
        QFETCH(int, imageNumber);
        QFETCH(QSize, size);
        QImageReader normal(cardFile(imageNumber, false));
        QCOMPARE(normal.format(), QByteArray("jpeg"));
        QCOMPARE(normal.size(), size);
        QImageReader twin(cardFile(imageNumber, true));
        QCOMPARE(twin.format(), QByteArray("jpeg"));
        const QImage image = twin.read();
        QVERIFY2(!image.isNull(), qPrintable(twin.errorString()));
        QCOMPARE(image.size(), size * 2);
        // The ratio of 2 comes from the @2x in the file name, which QImageReader reads when it
        // loads the twin.
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.deviceIndependentSize(), QSizeF(size));
    }

    void everyImageIsDrawnApart()
    {
        // Two numbers sharing one picture would be a card the user cannot tell.
        QSet<QByteArray> seen;
        for (int n = 1; n <= deck::kImageCount; ++n) {
            const QByteArray bytes = contents(cardFile(n, false));
            QVERIFY(!bytes.isEmpty());
            // Hashing the raw bytes catches exact copies only; two files that differ in bytes but
            // decode alike would pass.
            const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
            QVERIFY2(!seen.contains(hash), qPrintable(QStringLiteral("image %1 repeats another").arg(n)));
            seen.insert(hash);
        }
    }

    void noPictureOutsideTheList_data()
    {
        QTest::addColumn<int>("imageNumber");
        // Numbers just outside 1 to kImageCount, plus the extremes of int; every one must give a
        // null pixmap.
        QTest::newRow("0, before any lookup") << 0;
        QTest::newRow("80, one past the back") << 80;
        QTest::newRow("-1") << -1;
        QTest::newRow("largest 16-bit") << 32767;
        QTest::newRow("smallest int") << std::numeric_limits<int>::min();
    }
    void noPictureOutsideTheList()
    {
        QFETCH(int, imageNumber);
        // The one-character pattern matches any warning, so a rejected number must also be
        // rejected silently.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(cards::imageList().image(imageNumber).isNull());
    }

    void decodedOnce()
    {
        // Equal cache keys show that the second call returned the same pixmap data instead of
        // decoding the file again.
        for (int n : {1, 48, 78, 79}) {
            const qint64 first = cards::imageList().image(n).cacheKey();
            QCOMPARE(cards::imageList().image(n).cacheKey(), first);
        }
        for (WindowPicture which : {WindowPicture::Banner, WindowPicture::MenuFool, WindowPicture::ArrowUp}) {
            const qint64 first = cards::windowPicture(which).cacheKey();
            QCOMPARE(cards::windowPicture(which).cacheKey(), first);
        }
    }

    void cardBackIsOneFile()
    {
        // cardBack hands out the very pixmap the list holds for deck::kCardBackImage.
        QCOMPARE(cards::cardBack().cacheKey(), cards::imageList().image(deck::kCardBackImage).cacheKey());
        // No second copy of it among the pictures built into the program.
        const QByteArray back = contents(cardFile(79, false));
        QVERIFY(!back.isEmpty());
        QStringList copies;
        // Walks every file in the resource tree and collects those whose bytes equal the back's
        // file; only that file itself may match.
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (contents(path) == back)
                copies << path;
        }
        QCOMPARE(copies, QStringList{cardFile(79, false)});
    }

    void windowPictures_data()
    {
        QTest::addColumn<WindowPicture>("which");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("hasTwin");
        QTest::addColumn<int>("maxColours");
        // A maxColours of 0 skips the colour check, while the small pictures must keep to at most
        // 16 colours.
        QTest::newRow("banner") << WindowPicture::Banner << QSize(384, 96) << false << 0;
        QTest::newRow("icon") << WindowPicture::Icon << QSize(32, 32) << false << 16;
        QTest::newRow("arrow up") << WindowPicture::ArrowUp << QSize(32, 32) << false << 16;
        QTest::newRow("arrow down") << WindowPicture::ArrowDown << QSize(32, 32) << false << 16;
        QTest::newRow("Daughter of Cups face")
            << WindowPicture::MenuDaughterOfCups << QSize(76, 137) << true << 0;
        QTest::newRow("Fool face") << WindowPicture::MenuFool << QSize(75, 136) << true << 0;
        QTest::newRow("Daughter of Wands face")
            << WindowPicture::MenuDaughterOfWands << QSize(75, 136) << true << 0;
    }
    void windowPictures()
    {
        QFETCH(WindowPicture, which);
        QFETCH(QSize, size);
        QFETCH(bool, hasTwin);
        QFETCH(int, maxColours);
        const QPixmap picture = cards::windowPicture(which);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
        // Only the card faces have twins, so only they come at ratio 2, and only when the run is
        // scaled.
        QCOMPARE(picture.devicePixelRatio(), hasTwin && highResolution() ? 2.0 : 1.0);
        if (maxColours > 0)
            QVERIFY2(colourCount(picture) <= maxColours, qPrintable(QString::number(colourCount(picture))));
    }

    void arrowsPointOpposite()
    {
        const QImage up = cards::windowPicture(WindowPicture::ArrowUp).toImage();
        const QImage down = cards::windowPicture(WindowPicture::ArrowDown).toImage();
        QVERIFY(up != down);
        // mirrored(false, true) flips top to bottom, so the down arrow must be the up arrow turned
        // over.
        QCOMPARE(up.mirrored(false, true).convertToFormat(QImage::Format_ARGB32),
                 down.convertToFormat(QImage::Format_ARGB32));
    }

    void bannerIs24BitBitmap()
    {
        const QByteArray bmp = contents(QStringLiteral(":/pictures/banner.bmp"));
        // 54 bytes is the 14-byte file header plus the 40-byte info header that BMP files begin
        // with.
        QVERIFY(bmp.size() > 54);
        QVERIFY(bmp.startsWith("BM"));
        // Reads a little-endian 16-bit value. The info header keeps the bits per pixel at offset
        // 28 and the low halves of the width and height at 18 and 22.
        const auto le16 = [&](int at) { return int(uchar(bmp[at])) | int(uchar(bmp[at + 1])) << 8; };
        QCOMPARE(le16(28), 24);
        QCOMPARE(le16(18), 384);
        // A negative BMP height marks rows stored top to bottom, so only the magnitude is
        // compared; casting the low 16 bits to qint16 keeps that sign.
        QCOMPARE(std::abs(qint16(le16(22))), 96);
    }

    void desktopIcons_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }
    void desktopIcons()
    {
        QFETCH(int, size);
        // One PNG per desktop icon size, each one square.
        QImageReader reader(QStringLiteral(":/pictures/icons/veltrano-%1.png").arg(size));
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.read().size(), QSize(size, size));
    }

    void form1HoldsTheListUnseen()
    {
        cards::Form1& form = cards::Form1::instance();
        // instance gives one shared object, so a second call returns the same address.
        QCOMPARE(&cards::Form1::instance(), &form);
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.findChild<cards::ImageList*>(QStringLiteral("ImageList1")), &cards::imageList());
        // Fetching an image must not make the form that holds the list visible.
        cards::imageList().image(5);
        QVERIFY(!form.isVisible());
    }

    void form1ComesBackAfterDeletion()
    {
        // Deleting the shared form must not break the list: the next lookup works, and instance
        // gives a new Form1 under the same name.
        delete &cards::Form1::instance();
        const QPixmap picture = cards::imageList().image(78);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(75, 136));
        QCOMPARE(cards::Form1::instance().objectName(), QStringLiteral("Form1"));
    }
};

QTEST_MAIN(TestImageList)
#include "tst_image_list.moc"
