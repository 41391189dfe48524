// The pictures the build draws for the first screens: the file they are kept in, and the logo
// as the sign-in screen shows it at each screen density.
#include "app/built_in_picture.h"
#include "app/picture_file.h"

#include <QTest>

#include <cmath>

using namespace hw;

class TestBuiltInPicture : public QObject {
    Q_OBJECT
private slots:
    void fileReadsBackAsWritten()
    {
        QImage picture(3, 2, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        picture.setPixelColor(0, 0, QColor(10, 20, 30));
        picture.setPixelColor(2, 1, QColor(200, 100, 0, 128));
        const QByteArray bytes = picture_file::encode(picture);
        const QImage back = picture_file::decode(bytes);
        QCOMPARE(back.size(), picture.size());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(back.pixel(x, y), picture.pixel(x, y));
    }

    void fileRefusesWhatItDidNotWrite_data()
    {
        QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        const QByteArray good = picture_file::encode(picture);
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << good.left(picture_file::headerSize);
        QTest::newRow("short of a row") << good.left(good.size() - 16);
        QTest::newRow("longer than its size") << good + QByteArray(4, '\0');
        QTest::newRow("another format") << QByteArray("\x89PNG").append(good.mid(4));
        QByteArray huge = good;
        huge[4] = '\xff';
        huge[5] = '\xff';
        QTest::newRow("a side beyond the limit") << huge;
        QByteArray none = good;
        none[8] = '\0';
        QTest::newRow("no rows") << none;
    }

    void fileRefusesWhatItDidNotWrite()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(picture_file::decode(bytes).isNull());
    }

    // The logo fills the square's middle and nothing lies outside the circle, at every density
    // (the drawing of the nearest scale at or above it, scaled where it is not that size).
    void logoIsRoundAtEveryDensity_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("3x") << 3.0;
        QTest::newRow("4x") << 4.0;
    }

    void logoIsRoundAtEveryDensity()
    {
        QFETCH(qreal, ratio);
        const int side = qRound(120 * ratio);
        const QImage logo = BuiltInPicture::pictureFor(QStringLiteral("logo"), QSize(side, side), ratio);
        QCOMPARE(logo.size(), QSize(side, side));
        QCOMPARE(qAlpha(logo.pixel(side / 2, side / 2)), 255);
        const qreal radius = side / 2.0;
        int outside = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (std::hypot(x + 0.5 - radius, y + 0.5 - radius) > radius + 1 && qAlpha(logo.pixel(x, y)) != 0)
                    ++outside;
        QCOMPARE(outside, 0);
    }

    void unknownPictureIsNothing()
    {
        QVERIFY(BuiltInPicture::pictureFor(QStringLiteral("nothing"), QSize(120, 120), 1.0).isNull());
    }
};

QTEST_GUILESS_MAIN(TestBuiltInPicture)
#include "tst_built_in_picture.moc"
