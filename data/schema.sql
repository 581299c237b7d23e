-- Quizmere question-bank database: every table of the program.
-- Conventions: text compared in conditions is COLLATE NOCASE; flags are
-- INTEGER NOT NULL DEFAULT 0 (yes/no switches hold 0 or 1); "Index" is quoted
-- because it is a keyword. Statements are separated by a line holding only ';'
-- so the loader can split them without parsing SQL.

-- Question bank -------------------------------------------------------------
CREATE TABLE Questions (
    QId         INTEGER PRIMARY KEY,
    CatInd      INTEGER NOT NULL DEFAULT 0,
    QName       TEXT COLLATE NOCASE,
    QType       TEXT NOT NULL DEFAULT 'S',   -- type codes are compared exactly
    DiffLevel   TEXT COLLATE NOCASE,
    ExhibitPath TEXT COLLATE NOCASE DEFAULT 'NA',
    Expln       TEXT COLLATE NOCASE DEFAULT 'NA'
)
;
CREATE TABLE Categories (
    "Index"  INTEGER PRIMARY KEY,
    CatName  TEXT COLLATE NOCASE UNIQUE
)
;
CREATE TABLE Answers (
    "Index"    INTEGER PRIMARY KEY,
    QId        INTEGER NOT NULL,
    Answer     TEXT COLLATE NOCASE,
    CorrectAns INTEGER NOT NULL DEFAULT 0
)
;
CREATE INDEX AnswersByQId ON Answers (QId)
;
-- Exam state ----------------------------------------------------------------
CREATE TABLE QuestIds (
    "Index"    INTEGER NOT NULL,
    QId        INTEGER NOT NULL,
    DiffLvl    TEXT COLLATE NOCASE,
    Attempted  INTEGER NOT NULL DEFAULT 0,
    Bookmarked INTEGER NOT NULL DEFAULT 0,
    Incorrect  INTEGER NOT NULL DEFAULT 0
)
;
CREATE INDEX QuestIdsByIndex ON QuestIds ("Index")
;
CREATE TABLE AnsIds (
    "Index" INTEGER NOT NULL,
    AnsId   INTEGER NOT NULL,
    Qid     INTEGER NOT NULL
)
;
CREATE INDEX AnsIdsByQid ON AnsIds (Qid)
;
CREATE TABLE Cust_Ques (
    Qid    INTEGER NOT NULL,
    catind INTEGER NOT NULL
)
;
CREATE TABLE AnsSelected (
    QId    INTEGER NOT NULL,
    Answer INTEGER NOT NULL
)
;
CREATE TABLE BookMark (
    QId     INTEGER NOT NULL,
    Deleted INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE BookMarkExam (
    QId INTEGER NOT NULL
)
;
CREATE TABLE user_font (
    font_size INTEGER NOT NULL DEFAULT 12
)
;
-- Accounts and configuration -------------------------------------------------
CREATE TABLE "User" (
    Uname TEXT COLLATE NOCASE NOT NULL UNIQUE,
    Name  TEXT COLLATE NOCASE,
    Email TEXT COLLATE NOCASE,
    Phone TEXT COLLATE NOCASE
)
;
CREATE TABLE AdminConfig (
    "Index"        INTEGER PRIMARY KEY,
    ExamName       TEXT COLLATE NOCASE,
    Etype          TEXT COLLATE NOCASE,
    NofQues        INTEGER NOT NULL DEFAULT 0,
    PassPercentage INTEGER NOT NULL DEFAULT 0,
    MaxScore       INTEGER NOT NULL DEFAULT 0,
    MaxTime        INTEGER NOT NULL DEFAULT 0,
    LearnMode      INTEGER NOT NULL DEFAULT 0,
    ExamMode       INTEGER NOT NULL DEFAULT 0,
    SimulatorMode  INTEGER NOT NULL DEFAULT 0,
    BeginScore     INTEGER NOT NULL DEFAULT 0,
    IntScore       INTEGER NOT NULL DEFAULT 0,
    ExpScore       INTEGER NOT NULL DEFAULT 0,
    Previous       INTEGER NOT NULL DEFAULT 0,
    Review         INTEGER NOT NULL DEFAULT 0,
    Exams          INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE AdminDef (
    "Index"           INTEGER PRIMARY KEY,
    ExamNameDef       TEXT COLLATE NOCASE,
    EtypeDef          TEXT COLLATE NOCASE,
    NofQuesDef        INTEGER NOT NULL DEFAULT 0,
    PassPercentageDef INTEGER NOT NULL DEFAULT 0,
    MaxScoreDef       INTEGER NOT NULL DEFAULT 0,
    MaxTimeDef        INTEGER NOT NULL DEFAULT 0,
    LearnModeDef      INTEGER NOT NULL DEFAULT 0,
    ExamModeDef       INTEGER NOT NULL DEFAULT 0,
    SimulatorModeDef  INTEGER NOT NULL DEFAULT 0,
    BeginScoreDef     INTEGER NOT NULL DEFAULT 0,
    IntScoreDef       INTEGER NOT NULL DEFAULT 0,
    ExpScoreDef       INTEGER NOT NULL DEFAULT 0,
    PreviousDef       INTEGER NOT NULL DEFAULT 0,
    ReviewDef         INTEGER NOT NULL DEFAULT 0,
    ExamsDef          INTEGER NOT NULL DEFAULT 0
)
;
-- Rich question types: bank columns and answer columns -----------------------
CREATE TABLE dragdroptype (
    QID            INTEGER NOT NULL,
    AnsSrNo        INTEGER NOT NULL,
    Answer         TEXT COLLATE NOCASE,
    AnsRnd         INTEGER DEFAULT 0,
    AnsSel         INTEGER NOT NULL DEFAULT 0,
    Dispcoranssrno INTEGER NOT NULL DEFAULT 0,
    AnsCtlVisible  INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE DragDropType1 (
    QID            INTEGER NOT NULL,
    AnsSrNo        INTEGER NOT NULL,
    Answer         TEXT COLLATE NOCASE,
    AnsRnd         INTEGER DEFAULT 0,
    AnsSel         INTEGER NOT NULL DEFAULT 0,
    Dispcoranssrno INTEGER NOT NULL DEFAULT 0,
    AnsCtlVisible  INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Coordinates (
    QID        INTEGER NOT NULL,
    Ctltype    TEXT COLLATE NOCASE,
    CtlVisible INTEGER NOT NULL DEFAULT 0,
    CtlLeft    INTEGER NOT NULL DEFAULT 0,
    CtlTop     INTEGER NOT NULL DEFAULT 0,
    CtlWidth   INTEGER NOT NULL DEFAULT 0,
    CtlHeight  INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Type1ImagePath (
    QID          INTEGER NOT NULL,
    ImgPathType1 TEXT COLLATE NOCASE
)
;
CREATE TABLE FillNBlankType1 (
    QId           INTEGER NOT NULL,
    AnsSrNo       INTEGER NOT NULL,
    Answer        TEXT COLLATE NOCASE,
    AnsSel        TEXT COLLATE NOCASE,
    AnsCtlVisible INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Coordinates1 (
    QId        INTEGER NOT NULL,
    Ctltype    TEXT COLLATE NOCASE,
    CtlVisible INTEGER NOT NULL DEFAULT 0,
    CtlLeft    REAL NOT NULL DEFAULT 0,
    CtlTop     REAL NOT NULL DEFAULT 0,
    CtlWidth   REAL NOT NULL DEFAULT 0,
    CtlHeight  REAL NOT NULL DEFAULT 0
)
;
CREATE TABLE FillNBlankType2 (
    QId        INTEGER NOT NULL,
    AnsSrNo    INTEGER NOT NULL,
    Answer     TEXT COLLATE NOCASE,
    AnsSel     TEXT COLLATE NOCASE,
    CtlVisible INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE ImgCoord (
    QId       INTEGER NOT NULL,
    CtlType   TEXT COLLATE NOCASE,
    CtlPath   TEXT COLLATE NOCASE,
    CtlLeft   REAL NOT NULL DEFAULT 0,
    CtlTop    REAL NOT NULL DEFAULT 0,
    CtlWidth  REAL NOT NULL DEFAULT 0,
    CtlHeight REAL NOT NULL DEFAULT 0
)
;
CREATE TABLE HsIconCoord (
    CtlName   TEXT COLLATE NOCASE,
    CtlType   TEXT COLLATE NOCASE,
    CtlTop    REAL NOT NULL DEFAULT 0,
    CtlLeft   REAL NOT NULL DEFAULT 0,
    CtlWidth  REAL NOT NULL DEFAULT 0,
    CtlHeight REAL NOT NULL DEFAULT 0,
    QId       INTEGER NOT NULL,
    CtlPath   TEXT COLLATE NOCASE,
    AnsCor    INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE NodeQus (
    Qid          INTEGER NOT NULL,
    Nodeid       INTEGER NOT NULL,
    Parentnodeid INTEGER NOT NULL DEFAULT 0,
    NodeName     TEXT COLLATE NOCASE
)
;
CREATE TABLE NodeAns (
    Qid        INTEGER NOT NULL,
    AnsId      INTEGER NOT NULL,
    NodeAnswer TEXT COLLATE NOCASE,
    LinkNodeid INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE TvwAnsSelected (
    Qid        INTEGER NOT NULL,
    LinkNodeid INTEGER NOT NULL,
    AnsId      INTEGER NOT NULL
)
;
CREATE TABLE Simlet_Mqus (
    Qid      INTEGER NOT NULL,
    QName    TEXT COLLATE NOCASE,
    Exp_Conf TEXT COLLATE NOCASE,
    Noofqus  INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Simlet_SubQus (
    Qid      INTEGER NOT NULL,
    SubQid   INTEGER NOT NULL,
    SubQname TEXT COLLATE NOCASE,
    SQtype   TEXT,
    Score    INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Simlet_Ans (
    Qid        INTEGER NOT NULL,
    SubQid     INTEGER NOT NULL,
    AnsId      INTEGER NOT NULL,
    Answer     TEXT COLLATE NOCASE,
    CorrectAns INTEGER NOT NULL DEFAULT 0,
    AnsSel     INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Testlet_Scmqus (
    Qid      INTEGER NOT NULL,
    ScQName  TEXT COLLATE NOCASE,
    NoofQus  INTEGER NOT NULL DEFAULT 0,
    Exp_Path TEXT COLLATE NOCASE DEFAULT 'NA'
)
;
CREATE TABLE Testlet_ScsubQus (
    SubQid   INTEGER NOT NULL,
    SubQname TEXT COLLATE NOCASE,
    subqtype TEXT,
    Qid      INTEGER NOT NULL,
    score    INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Testlet_ScAns (
    Qid        INTEGER NOT NULL,
    SubQid     INTEGER NOT NULL,
    AnsId      INTEGER NOT NULL,
    Answer     TEXT COLLATE NOCASE,
    CorrectAns INTEGER NOT NULL DEFAULT 0,
    AnsSel     INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE DragNDrop (
    "Index"  INTEGER PRIMARY KEY,
    QId      INTEGER NOT NULL,
    Question TEXT COLLATE NOCASE,
    Answer   TEXT COLLATE NOCASE,
    AnsSel   INTEGER NOT NULL DEFAULT 0,
    AnsRand  INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Simulator_commands (
    "Index"  INTEGER NOT NULL,
    QId      INTEGER NOT NULL,
    Command  TEXT COLLATE NOCASE,
    CmdPmt   TEXT COLLATE NOCASE,
    DevName  TEXT COLLATE NOCASE,
    Response TEXT COLLATE NOCASE,
    CmdVal1  TEXT COLLATE NOCASE,
    CmdVal2  TEXT COLLATE NOCASE,
    CmdVal3  TEXT COLLATE NOCASE,
    CmdVal4  TEXT COLLATE NOCASE,
    CmdTyped INTEGER NOT NULL DEFAULT 0
)
;
CREATE TABLE Simulator_Confpath (
    Qid             INTEGER NOT NULL,
    Simuqname       TEXT COLLATE NOCASE,
    Exp_Conf        TEXT COLLATE NOCASE,
    Simuresfilename TEXT COLLATE NOCASE
)
;
-- Saved results ---------------------------------------------------------------
CREATE TABLE ResultsBrief (
    "Index"       INTEGER PRIMARY KEY,
    CandidateName TEXT COLLATE NOCASE,
    UserName      TEXT COLLATE NOCASE,
    ExamName      TEXT COLLATE NOCASE,
    ExDate        TEXT,
    ExTime        TEXT,
    Score         INTEGER NOT NULL DEFAULT 0,
    PassScore     INTEGER NOT NULL DEFAULT 0,
    MaxScore      INTEGER NOT NULL DEFAULT 0,
    Percentage    INTEGER NOT NULL DEFAULT 0,
    Result        TEXT COLLATE NOCASE,
    FileName      TEXT COLLATE NOCASE UNIQUE
)
;
