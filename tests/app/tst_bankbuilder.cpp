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
// Creates the parent directories first, because QFile does not create them and rows write nested
// paths such as bank/questions/a.txt into an empty temporary directory. A failed open is recorded
// as a test failure but only returns from this helper, so the caller goes on.
void write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The text is written as UTF-8 exactly as given, with no newline added; the file is closed
    // when f goes out of scope.
    f.write(text.toUtf8());
}
} // namespace

class TestBankBuilder : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test function.
    void initTestCase() { initApplication(); }
    // Runs after every test function and every data row, so a bank opened by one test is not still
    // open when the next one starts.
    void cleanup() { db::close(); }

    // Two blocks separated by blank lines. The leading "#" line is skipped. Each TEXT line stays
    // its own entry with its quotes kept verbatim, and "+" marks a correct choice while "-" marks
    // a wrong one.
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
        // Choices keep file order: [0] "yes" (+), [1] "no" (-), [2] "also" (+).
        QVERIFY(qs[0].choices[2].correct && !qs[0].choices[1].correct);
        QCOMPARE(qs[0].exhibit, QStringLiteral("ex/a.png"));
        // A block without an EXHIBIT line gets "NA".
        QCOMPARE(qs[1].exhibit, QStringLiteral("NA"));
        QCOMPARE(qs[1].source, QStringLiteral("f.txt:15"));
    }

    // Each row is one otherwise valid block that breaks a single rule. The error column is only a
    // substring that must appear somewhere in the joined error list.
    void rejectsWhatTheProgramCannotUse_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("error");
        // The shared body is a type S question in category 1, the only category that
        // categories.txt defines in the test body below.
        const QString ok = QStringLiteral("CAT 1\nTYPE S\nLEVEL B\nTEXT t\n");
        // Type S takes exactly one "+" choice.
        QTest::newRow("two keys for S") << QStringLiteral("QID 1\n") + ok + QStringLiteral("+ a\n+ b\n") << QStringLiteral("exactly one key");
        // Type M takes at least two "+" choices.
        QTest::newRow("one key for M") << QStringLiteral("QID 1\nCAT 1\nTYPE M\nLEVEL B\nTEXT t\n+ a\n- b\n") << QStringLiteral("at least two keys");
        QTest::newRow("unknown category") << QStringLiteral("QID 1\nCAT 9\nTYPE S\nLEVEL B\nTEXT t\n+ a\n- b\n") << QStringLiteral("unknown category 9");
        // The exhibit is looked for in the pictures directory passed to build, which is the
        // temporary root, and nothing.png is never written there.
        QTest::newRow("missing exhibit") << QStringLiteral("QID 1\nEXHIBIT nothing.png\n") + ok + QStringLiteral("+ a\n- b\n") << QStringLiteral("exhibit nothing.png");
        // Two blocks in one file that both carry QID 1.
        QTest::newRow("duplicate id") << QStringLiteral("QID 1\n") + ok + QStringLiteral("+ a\n- b\n\nQID 1\n") + ok + QStringLiteral("+ a\n- b\n") << QStringLiteral("used twice");
        QTest::newRow("bad level") << QStringLiteral("QID 1\nCAT 1\nTYPE S\nLEVEL X\nTEXT t\n+ a\n- b\n") << QStringLiteral("LEVEL");
        QTest::newRow("unknown keyword") << QStringLiteral("QID 1\n") + ok + QStringLiteral("ANSWER a\n+ a\n- b\n") << QStringLiteral("unknown keyword");
    }
    // Builds a bank from one bad block, where each row must make the build fail and list its
    // expected error. The output file is written with "previous" beforehand, to show that a failed
    // build leaves it as it was.
    void rejectsWhatTheProgramCannotUse()
    {
        QFETCH(QString, block);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // categories.txt lines are "index | name", so only category 1 exists here.
        write(dir.filePath(QStringLiteral("bank/categories.txt")), QStringLiteral("1 | One\n"));
        write(dir.filePath(QStringLiteral("bank/config.txt")), QStringLiteral("ExamName = X\n"));
        write(dir.filePath(QStringLiteral("bank/questions/a.txt")), block);
        const QString out = dir.filePath(QStringLiteral("bank.mdb"));
        write(out, QStringLiteral("previous"));
        // The temporary root doubles as the pictures directory.
        const bank::Result r = bank::build(db::builtInSchema(), dir.filePath(QStringLiteral("bank")), dir.path(), out);
        QVERIFY(!r.ok);
        // On failure, QVERIFY2 prints every collected error, one per line.
        QVERIFY2(r.errors.join(QLatin1Char('\n')).contains(error), qPrintable(r.errors.join(QLatin1Char('\n'))));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("previous"));   // a failed build leaves the old file
    }

    // Builds the bank that ships in the source tree's data directory with its own schema.sql, then
    // checks the contents with SQL.
    void deliveredBankIsComplete()
    {
        QTemporaryDir dir;
        const QString source = QStringLiteral(QUIZMERE_SOURCE_DIR "/data");
        QFile schema(source + QStringLiteral("/schema.sql"));
        QVERIFY(schema.open(QIODevice::ReadOnly));
        const QString out = dir.filePath(QStringLiteral("bank.mdb"));
        const bank::Result r = bank::build(QString::fromUtf8(schema.readAll()), source + QStringLiteral("/bank"), source + QStringLiteral("/pictures"), out);
        QVERIFY2(r.ok, qPrintable(r.errors.join(QLatin1Char('\n'))));
        // Opens the built file, passing the tables named by the built-in schema.
        QVERIFY(db::open(out, db::schemaTables(db::builtInSchema())).ok());
        // Source lines run on into paragraphs.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE QType IN ('S', 'M') AND QName LIKE '%' || char(13) || '%'"))
                     .toInt(), 0);

        // Lower bounds are used where the delivered data may grow.
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Questions")).toInt() >= 180);
        // Every question type must be one of these twelve codes.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE QType NOT IN ('S', 'M', 'D', 'DT', 'DT1', 'F1', 'F2', "
                            "'HS', 'TW', 'SML', 'TL', 'SIM')")).toInt(), 0);
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Categories")).toInt() >= 5);
        // Exactly one category has no question pointing at its Index.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Categories c WHERE NOT EXISTS "
                            "(SELECT 1 FROM Questions q WHERE q.CatInd = c.\"Index\")")).toInt(), 1);
        // Each S or M question needs at least one answer row with CorrectAns = 1.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Questions q WHERE q.QType IN ('S', 'M') AND NOT EXISTS (SELECT 1 FROM "
                            "Answers a WHERE a.QId = q.QId AND a.CorrectAns = 1)")).toInt(), 0);
        // More than half of the questions must have an explanation. The right side uses integer
        // division: with 181 questions it is 90, so at least 91 explanations are needed.
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE Expln <> 'NA'")).toInt()
                > db::scalar(QStringLiteral("SELECT count(*) FROM Questions")).toInt() / 2);
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE ExhibitPath <> 'NA'")).toInt() >= 3);
        // The seed rows that the schema or build must supply: the default user, the first
        // AdminConfig and AdminDef rows, and a single user_font row.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM User WHERE Uname = 'Default User'")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM AdminConfig WHERE \"Index\" = 1")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM AdminDef WHERE \"Index\" = 1")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM user_font")).toInt(), 1);
        // Only checks that these two pictures exist in the source pictures directory.
        for (const char *picture : {"correct.gif", "incorrect.gif"})
            QVERIFY2(QFile::exists(source + QStringLiteral("/pictures/") + QLatin1String(picture)), picture);
    }

    // The drag, fill-in and matching questions of the delivered bank, and the
    // refusal of rows those questions cannot be shown or judged with.
    void deliveredDragAndFillQuestions()
    {
        QTemporaryDir dir;
        const QString source = QStringLiteral(QUIZMERE_SOURCE_DIR "/data");
        QFile schema(source + QStringLiteral("/schema.sql"));
        QVERIFY(schema.open(QIODevice::ReadOnly));
        const QString out = dir.filePath(QStringLiteral("bank.mdb"));
        const bank::Result r = bank::build(QString::fromUtf8(schema.readAll()), source + QStringLiteral("/bank"),
                                           source + QStringLiteral("/pictures"), out);
        QVERIFY2(r.ok, qPrintable(r.errors.join(QLatin1Char('\n'))));
        // Opened without a table list, unlike deliveredBankIsComplete.
        QVERIFY(db::open(out).ok());
        // Each of the four types needs at least six questions with ids in 301 to 399. The type is
        // bound to the "?" placeholder.
        for (const char *type : {"DT", "DT1", "F1", "F2"})
            QVERIFY2(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE QType = ? AND QId BETWEEN 301 AND 399"),
                                {QString::fromLatin1(type)}).toInt() >= 6, type);
        QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM Questions WHERE QType = 'D'")).toInt() >= 3);
        // The layout rows keep the order of their file.
        QCOMPARE(db::scalar(QStringLiteral("SELECT CtlTop FROM Coordinates WHERE QID = 311 AND Ctltype = 'Label' "
                                           "ORDER BY rowid LIMIT 1")).toInt(), 180);
    }

    void rejectsBrokenDragAndFillRows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString dt = QStringLiteral("QID\tAnsSrNo\tAnswer\tAnsRnd\tAnsSel\tDispcoranssrno\tAnsCtlVisible\n");
        const QString layout = QStringLiteral("QID\tCtltype\tCtlVisible\tCtlLeft\tCtlTop\tCtlWidth\tCtlHeight\n");
        const QString fill = QStringLiteral("QId\tAnsSrNo\tAnswer\tAnsSel\tAnsCtlVisible\n");
        const QString matching = QStringLiteral("Index\tQId\tQuestion\tAnswer\tAnsSel\tAnsRand\n");
        // No file, text or error, so the test expects the build to succeed.
        QTest::newRow("valid rows") << QString() << QString() << QString();
        QTest::newRow("gap in the rows") << QStringLiteral("tables/dragdroptype.tsv")
                                         << dt + QStringLiteral("1\t1\ta\t0\t0\t1\t1\n1\t3\tb\t0\t0\t2\t1\n")
                                         << QStringLiteral("tables/dragdroptype.tsv:3: question 1: visible row 2 has AnsSrNo 3");
        // Question 1's TEXT holds the blank marker twice, so it has two blanks but only one
        // visible row here. The error points at questions/a.txt:1, where question 1's QID line is.
        QTest::newRow("fewer rows than blanks") << QStringLiteral("tables/dragdroptype.tsv")
                                                << dt + QStringLiteral("1\t1\ta\t0\t0\t1\t1\n")
                                                << QStringLiteral("questions/a.txt:1: question 1: 2 blanks but 1 visible rows");
        // In the valid set, the Dispcoranssrno of a visible row equals its own AnsSrNo (the hidden
        // third row has 0). Here row 1 points at 2.
        QTest::newRow("key on another row") << QStringLiteral("tables/dragdroptype.tsv")
                                            << dt + QStringLiteral("1\t1\ta\t0\t0\t2\t1\n1\t2\tb\t0\t0\t2\t1\n")
                                            << QStringLiteral("tables/dragdroptype.tsv:2: question 1: Dispcoranssrno 2");
        QString thirteen = dt;
        for (int i = 1; i <= 13; ++i)
            thirteen += QStringLiteral("1\t%1\tt%1\t0\t0\t%2\t1\n").arg(i).arg(i <= 2 ? i : 0);
        QTest::newRow("13 tiles") << QStringLiteral("tables/dragdroptype.tsv") << thirteen
                                  << QStringLiteral("tables/dragdroptype.tsv:14: question 1: more than 12 visible rows");
        // Only question 4 has a picture row, so question 2, the DT1 question, has none.
        QTest::newRow("no picture row") << QStringLiteral("tables/Type1ImagePath.tsv")
                                        << QStringLiteral("QID\tImgPathType1\n4\tp.png\n")
                                        << QStringLiteral("question 2: needs one Type1ImagePath row, has 0");
        // gone.png is never written to the pictures directory, while p.png is.
        QTest::newRow("missing picture") << QStringLiteral("tables/Type1ImagePath.tsv")
                                         << QStringLiteral("QID\tImgPathType1\n2\tgone.png\n4\tp.png\n")
                                         << QStringLiteral("tables/Type1ImagePath.tsv:2: question 2: picture gone.png not found");
        // Question 2 gets two identical visible PictureBox rows where exactly one is required.
        QTest::newRow("two picture sizes") << QStringLiteral("tables/Coordinates.tsv")
                                           << layout + QStringLiteral("2\tLabel\t1\t0\t0\t900\t300\n2\tPictureBox\t1\t0\t0\t600\t600\n"
                                                                      "2\tPictureBox\t1\t0\t0\t600\t600\n")
                                           << QStringLiteral("question 2: needs one visible PictureBox layout row, has 2");
        // Question 3 (F1) has two blanks in its TEXT line but only one fill row. "\\N" puts the
        // two characters backslash and N in the file, as the valid rows do.
        QTest::newRow("blanks and fill rows differ") << QStringLiteral("tables/FillNBlankType1.tsv")
                                                     << fill + QStringLiteral("3\t1\tx\t\\N\t1\n")
                                                     << QStringLiteral("question 3: 2 blanks but 1 visible rows");
        // The valid Coordinates1 file has one TextBox row, which matches the single
        // FillNBlankType2 row. This one has only a PictureBox, so the count of boxes is 0.
        QTest::newRow("boxes and fill rows differ") << QStringLiteral("tables/Coordinates1.tsv")
                                                    << QStringLiteral("QId\tCtltype\tCtlVisible\tCtlLeft\tCtlTop\tCtlWidth\tCtlHeight\n"
                                                                      "4\tPictureBox\t1\t0\t0\t600\t600\n")
                                                    << QStringLiteral("question 4: 0 boxes but 1 visible rows");
        // Header only, so the matching question 5 has no rows.
        QTest::newRow("matching without rows") << QStringLiteral("tables/DragNDrop.tsv") << matching
                                               << QStringLiteral("question 5: a matching question needs at least one row");
        QTest::newRow("matching answer twice") << QStringLiteral("tables/DragNDrop.tsv")
                                               << matching + QStringLiteral("1\t5\tp\tsame\t0\t0\n2\t5\tq\tsame\t0\t0\n")
                                               << QStringLiteral("tables/DragNDrop.tsv:3: question 5: answer \"same\" given twice");
        QTest::newRow("rows of another type") << QStringLiteral("tables/FillNBlankType2.tsv")
                                              << QStringLiteral("QId\tAnsSrNo\tAnswer\tAnsSel\tCtlVisible\n4\t1\tx\t\\N\t1\n"
                                                                "1\t1\tx\t\\N\t1\n")
                                              << QStringLiteral("tables/FillNBlankType2.tsv:3: question 1 is not a question of type F2");
    }
    // Writes five questions, one each of DT, DT1, F1, F2 and D, plus a table set in which each
    // question is consistent. The data row swaps in one broken table, or none, and the test checks
    // the build result.
    void rejectsBrokenDragAndFillRows()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // Each occurrence of m in a TEXT line counts as one blank, as the expected "2 blanks"
        // errors for questions 1 and 3 show.
        const QString m = QStringLiteral("***************");
        write(dir.filePath(QStringLiteral("bank/categories.txt")), QStringLiteral("1 | One\n"));
        QVERIFY(QFile::copy(QStringLiteral(QUIZMERE_SOURCE_DIR "/data/bank/config.txt"),
                            dir.filePath(QStringLiteral("bank/config.txt"))));
        write(dir.filePath(QStringLiteral("bank/questions/a.txt")),
              QStringLiteral("QID 1\nCAT 1\nTYPE DT\nLEVEL B\nTEXT %1 and %1\n\nQID 2\nCAT 1\nTYPE DT1\nLEVEL B\nTEXT t\n\n"
                             "QID 3\nCAT 1\nTYPE F1\nLEVEL B\nTEXT %1 or %1\n\nQID 4\nCAT 1\nTYPE F2\nLEVEL B\nTEXT t\n\n"
                             "QID 5\nCAT 1\nTYPE D\nLEVEL B\nTEXT t\n").arg(m));
        // The valid set. Question 1 has two visible rows matching its two blanks plus one hidden
        // row (AnsCtlVisible 0). Question 2 has one row, one Label and one PictureBox, and a
        // picture. Question 3 has two fill rows for its two blanks. Question 4 has one fill row,
        // one TextBox and a picture. Question 5 has one matching pair.
        const QHash<QString, QString> tables{
            {QStringLiteral("tables/dragdroptype.tsv"),
             QStringLiteral("QID\tAnsSrNo\tAnswer\tAnsRnd\tAnsSel\tDispcoranssrno\tAnsCtlVisible\n"
                            "1\t1\ta\t0\t0\t1\t1\n1\t2\tb\t0\t0\t2\t1\n1\t3\tc\t0\t0\t0\t0\n")},
            {QStringLiteral("tables/DragDropType1.tsv"),
             QStringLiteral("QID\tAnsSrNo\tAnswer\tAnsRnd\tAnsSel\tDispcoranssrno\tAnsCtlVisible\n2\t1\ta\t0\t0\t1\t1\n")},
            {QStringLiteral("tables/Coordinates.tsv"),
             QStringLiteral("QID\tCtltype\tCtlVisible\tCtlLeft\tCtlTop\tCtlWidth\tCtlHeight\n"
                            "2\tLabel\t1\t0\t0\t900\t300\n2\tPictureBox\t1\t0\t0\t600\t600\n")},
            {QStringLiteral("tables/Type1ImagePath.tsv"), QStringLiteral("QID\tImgPathType1\n2\tp.png\n4\tp.png\n")},
            {QStringLiteral("tables/FillNBlankType1.tsv"),
             QStringLiteral("QId\tAnsSrNo\tAnswer\tAnsSel\tAnsCtlVisible\n3\t1\tx\t\\N\t1\n3\t2\ty\t\\N\t1\n")},
            {QStringLiteral("tables/FillNBlankType2.tsv"),
             QStringLiteral("QId\tAnsSrNo\tAnswer\tAnsSel\tCtlVisible\n4\t1\tx\t\\N\t1\n")},
            {QStringLiteral("tables/Coordinates1.tsv"),
             QStringLiteral("QId\tCtltype\tCtlVisible\tCtlLeft\tCtlTop\tCtlWidth\tCtlHeight\n"
                            "4\tTextBox\t1\t0\t0\t900\t300\n4\tPictureBox\t1\t0\t0\t600\t600\n")},
            {QStringLiteral("tables/DragNDrop.tsv"),
             QStringLiteral("Index\tQId\tQuestion\tAnswer\tAnsSel\tAnsRand\n1\t5\tp\tq\t0\t0\n")}};
        // Every table is written, and only the row's file takes the row's text. The order of the
        // hash does not matter because each key is a separate file.
        for (auto it = tables.cbegin(); it != tables.cend(); ++it)
            write(dir.filePath(QStringLiteral("bank/") + it.key()), it.key() == file ? text : it.value());
        // Only the file's presence is needed; its content is not an image.
        write(dir.filePath(QStringLiteral("pictures/p.png")), QStringLiteral("not checked as a picture"));
        const QString out = dir.filePath(QStringLiteral("bank.mdb"));
        const QString pictures = dir.filePath(QStringLiteral("pictures"));
        // The valid row only has to build without errors.
        if (file.isEmpty()) {
            const bank::Result ok = bank::build(db::builtInSchema(), dir.filePath(QStringLiteral("bank")), pictures, out);
            QVERIFY2(ok.ok, qPrintable(ok.errors.join(QLatin1Char('\n'))));
            return;
        }
        const bank::Result r = bank::build(db::builtInSchema(), dir.filePath(QStringLiteral("bank")), pictures, out);
        QVERIFY(!r.ok);
        QVERIFY2(r.errors.join(QLatin1Char('\n')).contains(error), qPrintable(r.errors.join(QLatin1Char('\n'))));
        // Unlike rejectsWhatTheProgramCannotUse, no output file existed beforehand, and a failed
        // build must not create one.
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_MAIN(TestBankBuilder)
#include "tst_bankbuilder.moc"
