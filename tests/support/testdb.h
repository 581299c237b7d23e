// A small question bank in a temporary program folder, built by each test.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing {

// Puts the library in its test setup: scripted message boxes, a recorded exit,
// the settings store in a temporary folder, a fixed random seed.
void initApplication();

// Statuses passed to the program's exit since the last reset.
QList<int> exits();
void resetExits();

struct ChoiceSpec {
    QString text;
    bool correct = false;
};

class TestDb {
public:
    // Creates the program folder with an empty bank (schema, configuration row,
    // font row, the "Default User" account and categories 1..3) and opens it as
    // the program's connection. With `open` false the file is only written.
    explicit TestDb(bool open = true);
    ~TestDb();

    QString folder() const { return m_dir.path(); }
    QString bankPath() const;

    // Adds one question with its choices; returns its QId (next free id when qid is 0).
    int addQuestion(const QString &text, const QString &type, int category, const QList<ChoiceSpec> &choices,
                    const QString &explanation = QStringLiteral("NA"), const QString &exhibit = QStringLiteral("NA"),
                    int qid = 0, const QString &level = QStringLiteral("B"));
    // Adds `count` single-choice questions "Question n" with four choices, the first correct.
    QList<int> addQuestions(int count, int category = 1, const QString &type = QStringLiteral("S"));
    void addUser(const QString &login, const QString &name);
    void addCategory(int index, const QString &name);
    // Runs a statement on the bank.
    void exec(const QString &sql, const QVariantList &values = {});
    // Column 0 of every row of `sql`, as integers / as text.
    QList<int> ints(const QString &sql, const QVariantList &values = {}) const;
    QStringList texts(const QString &sql, const QVariantList &values = {}) const;
    int count(const QString &table, const QString &where = QString()) const;
    // The exam-state rows the draw leaves: QuestIds for `qids` in this order, and AnsIds
    // with each question's answers in bank order (or reversed), AnsIds.Index numbered
    // over the whole exam.
    void drawExam(const QList<int> &qids, bool reverseAnswers = false);

private:
    QTemporaryDir m_dir;
    int m_nextQid = 1;
    int m_nextAnswer = 1;
};

// Puts `qid` in the running exam: a QuestIds row after the last one.
void addToExam(TestDb &bank, int qid);

} // namespace testing
