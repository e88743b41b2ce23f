#pragma once

#include "core/session/field.h"
#include "core/session/section_kind.h"

#include <QString>

#include <array>

// The one record of a run that every window reads and writes by name.
// Field names are the ones the windows, the saved-test file and the answer
// page share; a field never written since start-up is unset (see Field).
struct Session {
    static constexpr int kQuestionSlots = 43; // question numbers 0..42
    static constexpr int kBankSlots = 201;    // bank indices 0..200
    static constexpr int kPassageSlots = 101; // passage numbers 0..100

    template <class T> using PerQuestion = std::array<T, kQuestionSlots>;
    template <class T> using PerItem = std::array<T, kBankSlots>;

    // --- configuration and derived flags (start-up) ---
    SectionKind TestKind = SectionKind::GmatQuant; // written from the build at start-up
    IntField TestNumber;                           // practice test within the series
    IntField GmatQuantFirstTest;                   // 1 exactly for GMAT Quantitative test 1
    IntField ShowPrintButtons;
    IntField OfferMoreOnQuit;
    IntField ScreenWidth; // twips
    QString BlankLine;    // paragraph separator in force
    QString LineBreak;    // second separator in force

    // --- written by a skill-level choice ---
    IntField SectionSeconds; // section length in seconds minus one
    PerQuestion<IntField> PaceSchedule;
    IntField SetSize;
    IntField SetOffset;
    TenthsField AbilityScore;
    IntField CurrentQuestion;
    QString SectionName;
    IntField PaceQuestion;

    // --- run state ---
    IntField TestRunning;

    // --- per question ---
    PerQuestion<IntField> BankIndex;
    PerQuestion<IntField> Answers;
    PerQuestion<IntField> ElapsedAtAnswer;
    PerQuestion<IntField> TimeSpent;
    PerQuestion<IntField> SpentMinutes;
    PerQuestion<IntField> SpentSeconds;
    PerQuestion<RealField> TimeRatio;
    PerQuestion<TenthsField> QuestionWeight;

    // --- section clock and pacing display ---
    RealField StartTime;
    RealField ElapsedSeconds;
    IntField DayOffset;
    IntField SecondsLeft;
    IntField DisplayMinutes;
    IntField DisplaySeconds;
    RealField PauseStart;
    IntField PaceTenths;

    // --- test controls ---
    IntField TimeHidden;

    // --- question bank ---
    PerItem<QString> QuestionText;
    PerItem<QString> ChoiceA;
    PerItem<QString> ChoiceB;
    PerItem<QString> ChoiceC;
    PerItem<QString> ChoiceD;
    PerItem<QString> ChoiceE;
    PerItem<IntField> CorrectAnswer;
    PerItem<QString> Explanation;
    std::array<QString, kPassageSlots> PassageText;

    // --- answer page ---
    IntField ReasoningCorrect;
    IntField ReadingCompCorrect;
    IntField GrammarCorrect;
    IntField SectionScore;
    std::array<IntField, 61> PercentileTable;
    PerQuestion<QString> AnswerLetter;
    PerQuestion<QString> RightLetter;
    IntField HelpShown;
    QString PrintText;

    // The practice test and separators the bank arrays were last composed
    // with; a fill with the same ones has nothing to rewrite (it runs on
    // every tick).
    struct BankStamp {
        bool filled = false;
        int bank = 0;
        QString blankLine;
        QString lineBreak;
    } bankComposedWith;
};

// The separators the system composes texts with.
namespace separators {
inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kCr = QStringLiteral("\r");
inline const QString kDoubleCrLf = QStringLiteral("\r\n\r\n");
} // namespace separators
