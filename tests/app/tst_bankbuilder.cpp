// The build of a question bank from its text sources, and the delivered sample bank.
#include "app/bankbuilder.h"
#include "platform/database.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testing;

namespace {
void write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}
} // namespace

class TestBankBuilder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }
    void cleanup() { db::close(); }

    void parsesBlocks()
    {
        QStringList errors;
        const auto qs = bank::parseQuestions(QStringLiteral("# comment\nQID 4\nCAT 2\nTYPE M\nLEVEL E\nEXHIBIT ex/a.png\n"
                                                            "TEXT Line one\nTEXT Line 'two' \"quoted\"\n+ yes\n- no\n+ also\n"
                                                            "EXPLAIN Because\n\n\nQID 5\nCAT 1\nTYPE S\nLEVEL B\nTEXT x\n+ a\n- b\n"),
                                             QStringLiteral("f.txt"), &errors);
        QVERIFY(errors.isEmpty());
        QCOMPARE(qs.size(), 2);
        QCOMPARE(qs[0].qid, 4);
        QCOMPARE(qs[0].text, (QStringList{QStringLiteral("Line one"), QStringLiteral("Line 'two' \"quoted\"")}));
        QCOMPARE(qs[0].choices.size(), 3);
        QVERIFY(qs[0].choices[2].correct && !qs[0].choices[1].correct);
        QCOMPARE(qs[0].exhibit, QStringLiteral("ex/a.png"));
        QCOMPARE(qs[1].exhibit, QStringLiteral("NA"));
        QCOMPARE(qs[1].source, QStringLiteral("f.txt:15"));
    }

    void rejectsWhatTheProgramCannotUse_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("error");
        const QString ok = QStringLiteral("CAT 1\nTYPE S\nLEVEL B\nTEXT t\n");
        QTest::newRow("two keys for S") << QStringLiteral("QID 1\n") + ok + QStringLiteral("+ a\n+ b\n") << QStringLiteral("exactly one key");
        QTest::newRow("one key for M") << QStringLiteral("QID 1\nCAT 1\nTYPE M\nLEVEL B\nTEXT t\n+ a\n- b\n") << QStringLiteral("at least two keys");
        QTest::newRow("unknown category") << QStringLiteral("QID 1\nCAT 9\nTYPE S\nLEVEL B\nTEXT t\n+ a\n- b\n") << QStringLiteral("unknown category 9");
        QTest::newRow("missing exhibit") << QStringLiteral("QID 1\nEXHIBIT nothing.png\n") + ok + QStringLiteral("+ a\n- b\n") << QStringLiteral("exhibit nothing.png");
        QTest::newRow("duplicate id") << QStringLiteral("QID 1\n") + ok + QStringLiteral("+ a\n- b\n\nQID 1\n") + ok + QStringLiteral("+ a\n- b\n") << QStringLiteral("used twice");
        QTest::newRow("bad level") << QStringLiteral("QID 1\nCAT 1\nTYPE S\nLEVEL X\nTEXT t\n+ a\n- b\n") << QStringLiteral("LEVEL");
        QTest::newRow("unknown keyword") << QStringLiteral("QID 1\n") + ok + QStringLiteral("ANSWER a\n+ a\n- b\n") << QStringLiteral("unknown keyword");
    }
    void rejectsWhatTheProgramCannotUse()
    {
        QFETCH(QString, block);
        QFETCH(QString, error);
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("bank/categories.txt")), QStringLiteral("1 | One\n"));
        write(dir.filePath(QStringLiteral("bank/config.txt")), QStringLiteral("ExamName = X\n"));
        write(dir.filePath(QStringLiteral("bank/questions/a.txt")), block);
        const QString out = dir.filePath(QStringLiteral("bank.mdb"));
        write(out, QStringLiteral("previous"));
        const bank::Result r = bank::build(db::builtInSchema(), dir.filePath(QStringLiteral("bank")), dir.path(), out);
        QVERIFY(!r.ok);
        QVERIFY2(r.errors.join(QLatin1Char('\n')).contains(error), qPrintable(r.errors.join(QLatin1Char('\n'))));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("previous"));   // a failed build leaves the old file
    }

    void deliveredBankIsComplete()
    {
        QTemporaryDir dir;
        const QString source = QStringLiteral(QUIZMERE_SOURCE_DIR "/data");
        QFile schema(source + QStringLiteral("/schema.sql"));
        QVERIFY(schema.open(QIODevice::ReadOnly));
        const QString out = dir.filePath(QStringLiteral("bank.mdb"));
        const bank::Result r = bank::build(QString::fromUtf8(schema.readAll()), source + QStringLiteral("/bank"), source + QStringLiteral("/pictures"), out);
        QVERIFY2(r.ok, qPrintable(r.errors.join(QLatin1Char('\n'))));
        QVERIFY(db::open(out, db::schemaTables(db::builtInSchema())).ok());
        // Source lines run on into paragraphs.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE QName LIKE '%' || char(13) || '%'")).toInt(), 0);

        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Questions")).toInt() >= 180);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE QType NOT IN ('S', 'M')")).toInt(), 0);
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Categories")).toInt() >= 5);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Categories c WHERE NOT EXISTS "
                                           "(SELECT 1 FROM Questions q WHERE q.CatInd = c.\"Index\")")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Questions q WHERE NOT EXISTS (SELECT 1 FROM Answers a WHERE a.QId = q.QId "
                                           "AND a.CorrectAns = 1)")).toInt(), 0);
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE Expln <> 'NA'")).toInt()
                > db::scalar(QStringLiteral("SELECT count(*) FROM Questions")).toInt() / 2);
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE ExhibitPath <> 'NA'")).toInt() >= 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM User WHERE Uname = 'Default User'")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM AdminConfig WHERE \"Index\" = 1")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM AdminDef WHERE \"Index\" = 1")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM user_font")).toInt(), 1);
        for (const char *picture : {"correct.gif", "incorrect.gif"})
            QVERIFY2(QFile::exists(source + QStringLiteral("/pictures/") + QLatin1String(picture)), picture);
    }
};

QTEST_MAIN(TestBankBuilder)
#include "tst_bankbuilder.moc"
