/*
 * Sets up the program for window-free tests and gives each test a fresh question bank in a
 * temporary folder. `initApplication` runs once: it redirects settings, scripts message boxes,
 * records exits instead of ending, and fixes the random seed. Each `TestDb` clears what the
 * previous test left, writes and opens a bank with the built-in schema and fixed configuration
 * rows, then offers helpers that add questions and rows. `drawExam` and `addToExam` write the
 * exam-state rows that a draw would leave.
 */
#include "support/testdb.h"

#include "app/navigationwiring.h"
#include "app/startup.h"
#include "logic/session.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/random.h"

#include <QFile>
#include <QTest>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace testing {
namespace {
// Filled by the exit handler set in `initApplication`, and emptied by `resetExits` and by each
// `TestDb`.
QList<int> g_exits;
} // namespace

void initApplication()
{
    // Static, so the folder outlives every test and the settings paths stay valid for the whole
    // run.
    static QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    fonts::registerSubstitutes();
    MsgBox::setScripted(true);
    // A question a test did not answer fails the test instead of being answered.
    MsgBox::setUnscriptedHandler([](const MsgBox::Shown &box) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted message box: \"%1\" (%2)").arg(box.text, box.title)), __FILE__,
                     __LINE__);
    });
    app::setExitHandler([](int status) { g_exits << status; });
    // A fixed seed makes every random draw repeat from run to run.
    rnd::seed(12345);
    app::wireProgram();
}

QList<int> exits() { return g_exits; }
void resetExits() { g_exits.clear(); }

TestDb::TestDb(bool open)
{
    // Removes forms, session state, queued message boxes, recorded exits and the ending flag left
    // by an earlier test.
    forms::destroyAll();
    logic::session().reset();
    MsgBox::clear();
    resetExits();
    app::setEnding(false);
    {
        QFile f(bankPath());
        // Creates or truncates the bank file so the schema is applied to an empty database; the
        // scope closes the file before `db::open`.
        f.open(QIODevice::WriteOnly);
    }
    const db::OpenResult r = db::open(bankPath());
    Q_ASSERT(r.ok());
    // A test bank is thrown away afterwards: no disk sync at each commit.
    db::execute(QStringLiteral("PRAGMA synchronous = OFF"));
    db::applySchema(db::builtInSchema());
    addCategory(1, QStringLiteral("Network Fundamentals"));
    addCategory(2, QStringLiteral("Switching"));
    addCategory(3, QStringLiteral("Security"));
    addUser(QStringLiteral("Default User"), QStringLiteral("Default User"));
    exec(QStringLiteral("INSERT INTO AdminConfig (\"Index\", ExamName, Etype, NofQues, PassPercentage, MaxScore, MaxTime, "
                        "LearnMode, ExamMode, SimulatorMode, BeginScore, IntScore, ExpScore, Previous, Review, Exams) "
                        "VALUES (1, 'Quillmarsh', 'B', 90, 70, 1000, 120, 1, 1, 0, 1, 2, 3, 1, 1, 0)"));
    exec(QStringLiteral("INSERT INTO AdminDef (\"Index\", ExamNameDef, EtypeDef, NofQuesDef, PassPercentageDef, MaxScoreDef, "
                        "MaxTimeDef, LearnModeDef, ExamModeDef, SimulatorModeDef, BeginScoreDef, IntScoreDef, ExpScoreDef, "
                        "PreviousDef, ReviewDef, ExamsDef) VALUES (1, 'Quillmarsh', 'B', 90, 70, 1000, 120, 1, 1, 0, 1, 2, 3, 1, 1, 0)"));
    exec(QStringLiteral("INSERT INTO user_font (font_size) VALUES (12)"));
    // Points the program at this folder so it finds the bank under `app::kBankFileName`.
    app::setProgramFolder(folder());
    if (!open)
        db::close();
}

TestDb::~TestDb()
{
    // Forms are destroyed before the connection closes. Both happen in the body, before `m_dir`
    // and the bank file in it are removed.
    forms::destroyAll();
    db::close();
}

QString TestDb::bankPath() const { return m_dir.filePath(QString::fromLatin1(app::kBankFileName)); }

int TestDb::addQuestion(const QString &text, const QString &type, int category, const QList<ChoiceSpec> &choices,
                        const QString &explanation, const QString &exhibit, int qid, const QString &level)
{
    if (qid == 0)
        qid = m_nextQid;
    // Keeps the counter above every id used. If an explicit qid of 50 is given, the next automatic
    // id is 51; a qid of 3 given when the counter is 10 leaves it at 10.
    m_nextQid = qMax(m_nextQid, qid + 1);
    exec(QStringLiteral("INSERT INTO Questions (QId, CatInd, QName, QType, DiffLevel, ExhibitPath, Expln) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {qid, category, text, type, level, exhibit, explanation});
    for (const ChoiceSpec &c : choices)
        exec(QStringLiteral("INSERT INTO Answers (\"Index\", QId, Answer, CorrectAns) VALUES (?, ?, ?, ?)"),
             {m_nextAnswer++, qid, c.text, c.correct ? 1 : 0});
    return qid;
}

QList<int> TestDb::addQuestions(int count, int category, const QString &type)
{
    QList<int> ids;
    // A single transaction around all the inserts; nothing is kept if `commit` is not reached.
    db::Transaction tx;
    for (int i = 0; i < count; ++i) {
        // Read before `addQuestion` advances the counter, so with the counter at 4 the texts are
        // "Question 4" and "Answer 4.1".."Answer 4.4". For type "M", choice 2 is also correct.
        const int n = m_nextQid;
        QList<ChoiceSpec> choices{{QStringLiteral("Answer %1.1").arg(n), true},
                                  {QStringLiteral("Answer %1.2").arg(n), type == QLatin1String("M")},
                                  {QStringLiteral("Answer %1.3").arg(n), false},
                                  {QStringLiteral("Answer %1.4").arg(n), false}};
        ids << addQuestion(QStringLiteral("Question %1").arg(n), type, category, choices,
                           QStringLiteral("Explanation %1").arg(n));
    }
    tx.commit();
    return ids;
}

void TestDb::addUser(const QString &login, const QString &name)
{
    exec(QStringLiteral("INSERT INTO User (Uname, Name, Email, Phone) VALUES (?, ?, 'NA', 'NA')"), {login, name});
}

void TestDb::addCategory(int index, const QString &name)
{
    exec(QStringLiteral("INSERT INTO Categories (\"Index\", CatName) VALUES (?, ?)"), {index, name});
}

void TestDb::exec(const QString &sql, const QVariantList &values) { db::execute(sql, values); }

QList<int> TestDb::ints(const QString &sql, const QVariantList &values) const
{
    QList<int> out;
    for (db::Recordset rs(sql, values); !rs.eof(); rs.moveNext())
        out << rs.intField(0);
    return out;
}

QStringList TestDb::texts(const QString &sql, const QVariantList &values) const
{
    QStringList out;
    for (db::Recordset rs(sql, values); !rs.eof(); rs.moveNext())
        out << rs.textField(0);
    return out;
}

int TestDb::count(const QString &table, const QString &where) const
{
    // A non-empty `where` gets "WHERE " in front, so ("QuestIds", "QId = 5") runs SELECT count(*)
    // FROM "QuestIds" WHERE QId = 5.
    return db::scalar(QStringLiteral("SELECT count(*) FROM \"%1\" %2").arg(table, where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where)).toInt();
}

void TestDb::drawExam(const QList<int> &qids, bool reverseAnswers)
{
    db::Transaction tx;
    // Numbered over the whole exam. For qids {7, 3} with four answers each, AnsIds 1..4 belong to
    // 7 and 5..8 to 3, while QuestIds gets Index 1 for QId 7 and 2 for QId 3.
    int answerIndex = 1;
    for (int i = 0; i < qids.size(); ++i) {
        exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId, DiffLvl) VALUES (?, ?, 'B')"), {i + 1, qids[i]});
        QList<int> answers = ints(QStringLiteral("SELECT \"Index\" FROM Answers WHERE QId = ? ORDER BY \"Index\""), {qids[i]});
        if (reverseAnswers)
            std::reverse(answers.begin(), answers.end());
        for (int a : answers)
            exec(QStringLiteral("INSERT INTO AnsIds (\"Index\", AnsId, Qid) VALUES (?, ?, ?)"), {answerIndex++, a, qids[i]});
    }
    tx.commit();
}

void addToExam(TestDb &bank, int qid)
{
    // With QuestIds rows numbered 1..n, the new row gets n + 1. DiffLvl is not set here, unlike in
    // `drawExam`.
    const int next = bank.count(QStringLiteral("QuestIds")) + 1;
    bank.exec(QStringLiteral("INSERT INTO QuestIds (\"Index\", QId) VALUES (?, ?)"), {next, qid});
}

} // namespace testing
