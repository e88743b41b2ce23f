#include "support/window_test_main.h"

#include "core/bank/chart_data.h"
#include "ui/chart_picture.h"

#include <QTest>

// The chart picture of question 9: its size is fixed by the picture box,
// and its bars must stand in the proportions of the values the items use.
class TestChartPicture : public QObject {
    Q_OBJECT
private slots:
    void barsFollowTheValues();
};

void TestChartPicture::barsFollowTheValues()
{
    const QPixmap pixmap = test1q9Picture();
    QCOMPARE(pixmap.size(), QSize(151, 82));
    const QImage image = pixmap.toImage();

    // Bar pixels are the strongly blue ones; text and axis are black or grey.
    auto isBar = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.blue() > 120 && c.red() < 100;
    };
    QList<int> heights; // of each run of bar columns, measured in its middle
    for (int x = 0; x < image.width();) {
        auto columnHeight = [&](int cx) {
            int h = 0;
            for (int y = 0; y < image.height(); ++y)
                h += isBar(cx, y);
            return h;
        };
        if (columnHeight(x) == 0) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < image.width() && columnHeight(x) > 0)
            ++x;
        heights << columnHeight((start + x) / 2);
    }
    QCOMPARE(heights.size(), qsizetype(bank::chart::kBars.size()));

    int greatest = 0;
    int tallest = 0;
    for (std::size_t i = 0; i < bank::chart::kBars.size(); ++i) {
        greatest = std::max(greatest, bank::chart::kBars[i].value);
        tallest = std::max(tallest, heights[qsizetype(i)]);
    }
    QVERIFY(tallest >= 30); // tall enough to read the differences
    for (std::size_t i = 0; i < bank::chart::kBars.size(); ++i) {
        const double expected = double(bank::chart::kBars[i].value) * tallest / greatest;
        QVERIFY2(qAbs(heights[qsizetype(i)] - expected) <= 1.0, bank::chart::kBars[i].label);
    }
}

CADENTOR_UI_TEST_MAIN(TestChartPicture)
#include "tst_chart_picture.moc"
