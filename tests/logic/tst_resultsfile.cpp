// The results file: what it holds, a round trip for every question type, and files
// that are missing, damaged or written by earlier versions.
#include "logic/session.h"
#include "logic/resultsfile.h"
#include "logic/scoring.h"
#include "logic/typelogic.h"
#include "platform/database.h"
#include "support/richrows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <random>

using namespace testing;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// content.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// On failure, QVERIFY records it and returns from this helper only; the calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Results files are UTF-8 lines each ending in CRLF. This builds one from text lines.
QByteArray crlf(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// What the grade report shows of an exam.
QStringList figures(const logic::ExamScore &s)
{
    // Overall figures come first, then one "row name percentage" entry per category, so two scores
    // compare as plain string lists.
    QStringList out{QString::number(s.percentage), QString::number(s.scoreObtained), QString::number(s.rawScore),
                    QString::number(s.runningTotal), s.result};
    for (const logic::CategoryScore &c : s.categories)
        out << QStringLiteral("%1 %2 %3").arg(c.rowNumber).arg(c.name).arg(c.percentage);
    return out;
}

QStringList flags()
{
    QStringList out;
    // One "QId Attempted Bookmarked Incorrect" string per QuestIds row, in Index order.
    for (db::Recordset rs(QStringLiteral("SELECT QId, Attempted, Bookmarked, Incorrect FROM QuestIds ORDER BY \"Index\""));
         !rs.eof(); rs.moveNext())
        out << QStringLiteral("%1 %2 %3 %4").arg(rs.intField(0)).arg(rs.intField(1)).arg(rs.intField(2)).arg(rs.intField(3));
    return out;
}

// Every answer column reset and the exam forgotten, as a new exam would leave them.
void scramble(TestDb &bank)
{
    // Registering first matters: the logic of each code is dereferenced without a null check.
    logic::registerBuiltInTypeLogic();
    for (const QString &code : logic::typeCodes())
        logic::typeLogic(code)->resetAnswers();
    // With the exam list emptied, a restore must rebuild QuestIds and AnsIds from the file alone.
    bank.exec(QStringLiteral("DELETE FROM QuestIds"));
    bank.exec(QStringLiteral("DELETE FROM AnsIds"));
    // Every sub-question score is set to 1, so a restore that fails to rewrite scores would show
    // stale values.
    bank.exec(QStringLiteral("UPDATE Simlet_SubQus SET Score = 1"));   // scores of some other exam
}

// A bank of an S question (QId 1, answers 1..4, answer 1 right), a testlet (QId 2,
// choices 1..3 per sub-question) and a hot spot (QId 3), and the file of an exam of them.
QStringList sampleLines()
{
    return {QStringLiteral("qid : 1"),         QStringLiteral("qtype : S"),      QStringLiteral("ansid : 1"),
            QStringLiteral("ansid : 2"),       QStringLiteral("ansid : 3"),      QStringLiteral("ansid : 4"),
            QStringLiteral("selansid : 1"),    QStringLiteral("qid : 2"),        QStringLiteral("qtype : TL"),
            QStringLiteral("ansid:1"),         QStringLiteral("scsubqid:1"),     QStringLiteral("anssel:1"),
            QStringLiteral("ansid:2"),         QStringLiteral("scsubqid:1"),     QStringLiteral("anssel:0"),
            QStringLiteral("qid : 3"),         QStringLiteral("qtype : HS"),     QStringLiteral("Name:Pichsicon"),
            QStringLiteral("Type:PictureBox"), QStringLiteral("Top:150"),        QStringLiteral("Left:200.5"),
            QStringLiteral("Width:360"),       QStringLiteral("Height:360"),     QStringLiteral("Path:Imageicon.jpg")};
}

void sampleBank(TestDb &bank, RichRows &rows)
{
    // Creation order matters. sampleLines expects the S question as QId 1, the testlet as 2 and
    // the hot spot as 3.
    rows.choice(QStringLiteral("S"));
    rows.subQuestions(QStringLiteral("TL"), 2);
    rows.hotSpot(QRectF(QPointF(100, 100), QPointF(900, 700)));
    Q_UNUSED(bank);
}

} // namespace

class TestResultsFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }
    // init runs before every test function, so each starts from a fresh session.
    void init() { logic::session().reset(); }

    void writesEachQuestionsLinesInExamOrder()
    {
        TestDb bank;
        RichRows rows(bank);
        const int s = rows.choice(QStringLiteral("S"));
        const int f1 = rows.fill(QStringLiteral("F1"), {QStringLiteral("alpha"), QStringLiteral("beta")});
        const int hs = rows.hotSpot(QRectF(QPointF(100, 100), QPointF(900, 700)));
        const int sim = rows.simulation(2, 1);
        // A question of unknown type "XX" with no answers; its record should hold only the qid and
        // qtype lines.
        const int odd = bank.addQuestion(QStringLiteral("Odd"), QStringLiteral("XX"), 1, {});
        // The file follows this exam order, not creation order, so the simulation comes first.
        rows.drawExam({sim, s, f1, hs, odd});
        rows.answer(s, Answer::Right);
        rows.answer(hs, Answer::Right);
        rows.answer(sim, Answer::Partial);
        // The blank's entry has blanks around it and an inner colon. The expected line "anssel: a:
        // b " keeps all of them after the first colon.
        bank.exec(QStringLiteral("UPDATE FillNBlankType1 SET AnsSel = ' a: b ' WHERE QId = ? AND AnsSrNo = 1"), {f1});
        const QList<int> answers = bank.ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {s});
        // The simulation writes a single ansid: its lowest command Index.
        const int command = bank.ints(QStringLiteral("SELECT min(\"Index\") FROM Simulator_commands WHERE QId = ?"), {sim}).value(0);

        const QString path = bank.folder() + QStringLiteral("/results/Default User 01022026 103000.erf");
        QString error;
        QVERIFY2(logic::writeResultsFile(path, &error), qPrintable(error));   // the missing folder is made
        // Hot spot lines give the marker as answered, so Top and Left differ from sampleLines. A
        // type with no answers gets no answer lines.
        const QStringList expected{
            QStringLiteral("qid : %1").arg(sim), QStringLiteral("qtype : SIM"), QStringLiteral("ansid : %1").arg(command),
            QStringLiteral("qid : %1").arg(s), QStringLiteral("qtype : S"),
            QStringLiteral("ansid : %1").arg(answers[0]), QStringLiteral("ansid : %1").arg(answers[1]),
            QStringLiteral("ansid : %1").arg(answers[2]), QStringLiteral("ansid : %1").arg(answers[3]),
            QStringLiteral("selansid : %1").arg(answers[0]),
            QStringLiteral("qid : %1").arg(f1), QStringLiteral("qtype : F1"),
            QStringLiteral("ansid:1"), QStringLiteral("answer:alpha"), QStringLiteral("anssel: a: b "),
            QStringLiteral("ansid:2"), QStringLiteral("answer:beta"), QStringLiteral("anssel:"),   // Null: the label alone
            QStringLiteral("qid : %1").arg(hs), QStringLiteral("qtype : HS"),
            QStringLiteral("Name:Pichsicon"), QStringLiteral("Type:PictureBox"), QStringLiteral("Top:120.25"),
            QStringLiteral("Left:110.5"), QStringLiteral("Width:360"), QStringLiteral("Height:360"),
            QStringLiteral("Path:Imageicon.jpg"),
            QStringLiteral("qid : %1").arg(odd), QStringLiteral("qtype : XX")};
        // Compared as decoded text, so a missing CRLF or a wrong order shows in the diff.
        QCOMPARE(QString::fromUtf8(readBytes(path)), QString::fromUtf8(crlf(expected)));
        QCOMPARE(QDir(bank.folder() + QStringLiteral("/results")).entryList(QDir::Files),
                 QStringList{QStringLiteral("Default User 01022026 103000.erf")});   // no temporary file left
    }

    void roundTripRestoresTablesAndScores_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Answer>("how");
        // Twelve types times four ways of answering gives 48 rows named like "S right".
        for (const char *t : {"S", "M", "D", "DT", "DT1", "F1", "F2", "HS", "TW", "SML", "TL", "SIM"})
            for (const auto &[name, how] : {std::pair{"right", Answer::Right}, std::pair{"wrong", Answer::Wrong},
                                            std::pair{"partly", Answer::Partial}, std::pair{"unanswered", Answer::None}})
                QTest::addRow("%s %s", t, name) << QString::fromLatin1(t) << how;
    }

    void roundTripRestoresTablesAndScores()
    {
        QFETCH(QString, type);
        QFETCH(Answer, how);
        TestDb bank;
        RichRows rows(bank);
        int mine = 0;
        // everyType(1) makes one question of each type; the loop keeps the one of the type under
        // test.
        for (int q : rows.everyType(1))
            if (rows.typeOf(q) == type)
                mine = q;
        // A second set of every type, all answered right, so the restore is checked with
        // neighbours that must also come back unchanged.
        const QList<int> every = rows.everyType(2);   // answered right, beside the question tested
        rows.drawExam(QList<int>{mine} + every);
        rows.answer(mine, how);
        for (int q : every)
            rows.answer(q, Answer::Right);
        // Exam mode is on and the score base is the number of companions, so the score taken
        // before writing covers the whole exam.
        logic::session().gblnExamMode = logic::kTrue;
        logic::session().gintScoreBase = qint16(every.size());
        const QStringList before = answerTables();
        const QStringList scored = figures(logic::scoreExam());

        const QString path = bank.folder() + QStringLiteral("/result.erf");
        QString error;
        QVERIFY2(logic::writeResultsFile(path, &error), qPrintable(error));
        scramble(bank);
        // The tested question is answered the other way, so a restore that skipped it would leave
        // a visible difference.
        rows.answer(mine, how == Answer::Right ? Answer::Wrong : Answer::Right);
        QVERIFY2(logic::restoreResultsFile(path, &error), qPrintable(error));

        QStringList after = answerTables();
        // A stored NULL entry comes back as empty text, so rows ending in |'' are rewritten to
        // |NULL before comparing.
        if (how == Answer::None && type.startsWith(QLatin1Char('F')))   // a Null entry comes back as empty text
            after.replaceInStrings(QRegularExpression(QStringLiteral("\\|''$")), QStringLiteral("|NULL"));
        QCOMPARE(after, before);
        QCOMPARE(figures(logic::scoreExam()), scored);
    }

    void restoresAValidFileAndRecomputesItsScores()
    {
        TestDb bank;
        RichRows rows(bank);
        sampleBank(bank, rows);
        // A stale row for QId 7 with Attempted and Incorrect set. After the restore, only QIds 1
        // to 3 remain, with every flag 0.
        bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId, Attempted, Incorrect) VALUES (1, 7, 1, 1)"));
        const QString path = bank.folder() + QStringLiteral("/sample.erf");
        writeBytes(path, crlf(sampleLines()));
        QString error;
        QVERIFY2(logic::restoreResultsFile(path, &error), qPrintable(error));
        QCOMPARE(flags(), QString::fromLatin1("1 0 0 0,2 0 0 0,3 0 0 0").split(QLatin1Char(',')));
        QCOMPARE(bank.ints(QStringLiteral("SELECT AnsId FROM AnsIds ORDER BY \"Index\"")), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(bank.ints(QStringLiteral("SELECT Answer FROM AnsSelected")), QList<int>{1});
        // The testlet's two sub-questions score 1 and 0, matching the one ticked line.
        QCOMPARE(bank.ints(QStringLiteral("SELECT score FROM Testlet_ScsubQus WHERE Qid = 2 ORDER BY SubQid")), (QList<int>{1, 0}));
        // The marker at Left 200.5, Top 150 lies within the spot from (100, 100) to (900, 700).
        QCOMPARE(bank.ints(QStringLiteral("SELECT AnsCor FROM HsIconCoord WHERE QId = 3")), QList<int>{1});
        const logic::ExamScore score = logic::scoreExam();
        QCOMPARE(score.runningTotal, 2.5);
    }

    void refusesADamagedFileAndKeepsTheTables_data()
    {
        QTest::addColumn<int>("line");      // 1-based line to replace (0: none)
        QTest::addColumn<QString>("text");  // its new text; "<drop>" removes it
        QTest::addColumn<int>("badLine");
        // Labels must match exactly in letter case and blanks. "ansid :2" lacks the blank that the
        // S form needs after the colon.
        QTest::newRow("label in other letter case") << 1 << "QID : 1" << 1;
        QTest::newRow("label without its blank") << 4 << "ansid :2" << 4;
        QTest::newRow("no label") << 5 << "ansid 3" << 5;
        QTest::newRow("answer line before its question") << 1 << "ansid : 1" << 1;
        QTest::newRow("type line missing") << 2 << "<drop>" << 2;
        QTest::newRow("not a number") << 4 << "ansid : two" << 4;
        // 4294967298 needs more than 32 bits.
        QTest::newRow("id beyond 32 bits") << 8 << "qid : 4294967298" << 8;
        QTest::newRow("fraction for an id") << 3 << "ansid : 1.5" << 3;
        // Answer 9 is not among the ansids 1 to 4 listed for the question.
        QTest::newRow("chosen answer not shown") << 7 << "selansid : 9" << 7;
        QTest::newRow("question listed twice") << 8 << "qid : 1" << 8;
        // simsubqid does not belong in a testlet record.
        QTest::newRow("label of another type") << 11 << "simsubqid:1" << 11;
        QTest::newRow("tick naming another answer") << 15 << "anssel:3" << 15;
        QTest::newRow("record cut short") << 15 << "<drop>" << 13;
        QTest::newRow("marker position not a number") << 20 << "Top:abc" << 20;
        QTest::newRow("marker position with a group separator") << 21 << "Left:1,200" << 21;
        QTest::newRow("answer lines for a type without answers") << 17 << "qtype : ZZ" << 18;
        // U+0001 inside an entry.
        QTest::newRow("control character") << 24 << QStringLiteral("Path:Image\u0001icon.jpg") << 24;
    }

    void refusesADamagedFileAndKeepsTheTables()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, badLine);
        TestDb bank;
        RichRows rows(bank);
        sampleBank(bank, rows);
        rows.drawExam({1, 3});
        rows.answer(3, Answer::Wrong);
        // All flags are set to 1, so a refused restore that touched QuestIds would show in
        // flags().
        bank.exec(QStringLiteral("UPDATE QuestIds SET Attempted = 1, Incorrect = 1"));
        const QStringList before = answerTables() + flags();

        QStringList lines = sampleLines();
        // "<drop>" removes the line, shifting every later line up by one.
        if (text == QLatin1String("<drop>"))
            lines.removeAt(line - 1);
        else
            lines[line - 1] = text;
        const QString path = bank.folder() + QStringLiteral("/damaged.erf");
        writeBytes(path, crlf(lines));
        QString error;
        QVERIFY(!logic::restoreResultsFile(path, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("line %1 ").arg(badLine)), qPrintable(error));
        // A refused file leaves the answer tables and flags exactly as they were.
        QCOMPARE(answerTables() + flags(), before);
    }

    void refusesMissingAndCutOffFiles()
    {
        TestDb bank;
        RichRows rows(bank);
        sampleBank(bank, rows);
        rows.drawExam({1});
        const QStringList before = answerTables();
        const QString missing = bank.folder() + QStringLiteral("/gone.erf");
        QString error;
        QVERIFY(!logic::restoreResultsFile(missing, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(missing)), qPrintable(error));

        const QString cut = bank.folder() + QStringLiteral("/cut.erf");
        // chopped(4) removes the last four bytes: the CRLF and the final two characters of the
        // Path line.
        writeBytes(cut, crlf(sampleLines()).chopped(4));   // the last line lost its end and a character
        QVERIFY(!logic::restoreResultsFile(cut, &error));
        QVERIFY2(error.contains(QStringLiteral("line 24 ")), qPrintable(error));
        QCOMPARE(answerTables(), before);

        // Writing to a path that is an existing folder must fail and name that path in the error.
        QVERIFY(!logic::writeResultsFile(bank.folder(), &error));   // a folder stands there
        QVERIFY2(error.contains(QDir::toNativeSeparators(bank.folder())), qPrintable(error));
    }

    // Files of earlier versions are in Windows-1252; ours in UTF-8.
    void readsUtf8AndWindows1252Entries_data()
    {
        // The same text stored in both encodings must read back as one string.
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-8") << QByteArray("Stra\xc3\x9f" "e caf\xc3\xa9 \xe2\x82\xac") << QStringLiteral("Straße café €");
        QTest::newRow("Windows-1252") << QByteArray("Stra\xdf" "e caf\xe9 \x80") << QStringLiteral("Straße café €");
    }

    void readsUtf8AndWindows1252Entries()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, expected);
        TestDb bank;
        RichRows rows(bank);
        const int f2 = rows.fill(QStringLiteral("F2"), {QStringLiteral("x")});
        const QString path = bank.folder() + QStringLiteral("/old.erf");
        // The entry bytes are appended raw after the CRLF lines, so they reach the file without
        // re-encoding.
        writeBytes(path, crlf({QStringLiteral("qid : %1").arg(f2), QStringLiteral("qtype : F2"), QStringLiteral("ansid:1"),
                               QStringLiteral("answer:x")}) + "anssel:" + entry + "\r\n");
        QString error;
        QVERIFY2(logic::restoreResultsFile(path, &error), qPrintable(error));
        QCOMPARE(bank.texts(QStringLiteral("SELECT AnsSel FROM FillNBlankType2 WHERE QId = ? AND AnsSrNo = 1"), {f2}),
                 QStringList{expected});
        // Written back, the entry is UTF-8.
        QVERIFY(logic::writeResultsFile(path, &error));
        // Written back, the file holds the UTF-8 bytes of the decoded text.
        QVERIFY(readBytes(path).contains(QByteArray(QByteArray("anssel:") + expected.toUtf8() + "\r\n")));
    }

    // Mutated files never crash the reader, and every refused one leaves the tables
    // as they were.
    void fuzzedFilesNeverHarmTheTables()
    {
        TestDb bank;
        RichRows rows(bank);
        // Two questions of each type, with every third answered partly, give a rich file to
        // mutate.
        const QList<int> qids = rows.everyType(1) + rows.everyType(2);
        rows.drawExam(qids);
        for (int i = 0; i < qids.size(); ++i)
            rows.answer(qids[i], i % 3 == 0 ? Answer::Partial : Answer::Right);
        const QString good = bank.folder() + QStringLiteral("/good.erf");
        const QString bad = bank.folder() + QStringLiteral("/fuzz.erf");
        QString error;
        QVERIFY(logic::writeResultsFile(good, &error));
        const QByteArray original = readBytes(good);
        // Splitting on '\n' leaves each line with its '\r'.
        const QList<QByteArray> originalLines = original.split('\n');
        // The labels include wrong ones, such as "QID : ", and labels of other types, so
        // relabelled lines are often refused.
        const QList<QByteArray> labels{"qid : ", "qtype : ", "ansid : ", "ansid:", "selansid : ", "anssel:", "anssel : ",
                                       "ansrand:", "scsubqid:", "simsubqid:", "linknodeid:", "Top:", "Name:", "Path:", "QID : "};

        // A fixed seed makes the same 400 mutations on every run.
        std::mt19937 random(20261212u);
        // pick(n) returns 0..n-1. qMax keeps an empty list from causing a modulo by zero.
        auto pick = [&](int n) { return int(random() % quint32(qMax(1, n))); };
        int refused = 0;
        const int rounds = 400;
        for (int round = 0; round < rounds; ++round) {
            QList<QByteArray> lines = originalLines;
            lines.removeLast();   // the empty piece after the last line end
            QByteArray mutated;
            // Eight mutation kinds take turns, 50 rounds each.
            switch (round % 8) {
            case 0:   // truncated anywhere
                mutated = original.left(pick(int(original.size())));
                break;
            case 1:
                lines.removeAt(pick(int(lines.size())));
                break;
            case 2: {
                const int at = pick(int(lines.size()));
                lines.insert(at, lines.at(at));
                break;
            }
            case 3:
                // Both indexes may come out equal, which leaves the file unchanged.
                lines.swapItemsAt(pick(int(lines.size())), pick(int(lines.size())));
                break;
            case 4: {   // bytes flipped
                mutated = original;
                for (int n = 1 + pick(3); n > 0; --n)
                    mutated[pick(int(mutated.size()))] ^= char(1 + pick(255));
                break;
            }
            case 5: {   // a label changed
                QByteArray &line = lines[pick(int(lines.size()))];
                const int colon = int(line.indexOf(':'));
                // The value after the first colon is kept, trimmed, under a randomly chosen label.
                // Trimming drops the '\r'.
                line = labels.at(pick(int(labels.size()))) + line.mid(colon + 1).trimmed();
                break;
            }
            case 6: {   // a huge or odd number
                static const QList<QByteArray> numbers{"99999999999", "-2147483649", "2147483647", "1e9", "", "-0", "+7", "0x10"};
                QByteArray &line = lines[pick(int(lines.size()))];
                const int colon = int(line.indexOf(':'));
                // The label and its blank, if any, are kept, and one of the odd numbers replaces
                // the value. The '\r' puts back the line end the old value carried.
                line = line.left(colon + (line.mid(colon + 1).startsWith(' ') ? 2 : 1)) + numbers.at(pick(int(numbers.size()))) + '\r';
                break;
            }
            default:   // a line from elsewhere
                lines.insert(pick(int(lines.size())), QByteArray("anssel:1\r"));
                break;
            }
            if (mutated.isNull())
                mutated = lines.join('\n') + '\n';

            const QStringList before = answerTables() + flags();
            writeBytes(bad, mutated);
            // A mutation can still leave a valid file. The good file is then restored, so the next
            // round starts from the same tables.
            if (logic::restoreResultsFile(bad, &error)) {
                QVERIFY2(logic::restoreResultsFile(good, &error), qPrintable(error));
                continue;
            }
            ++refused;
            QVERIFY2(error.contains(QDir::toNativeSeparators(bad)), qPrintable(error));
            QCOMPARE(answerTables() + flags(), before);
        }
        // More than 200 of the 400 rounds must be refused.
        QVERIFY(refused > rounds / 2);   // the mutations do reach the checks
    }
};

QTEST_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
