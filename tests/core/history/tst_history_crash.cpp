#include <QTest>
class TestHistoryCrash : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestHistoryCrash)
#include "tst_history_crash.moc"
