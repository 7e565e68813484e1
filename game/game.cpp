// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "chars.h"
#include "phrases.h"
#include "random.h"

#include <utility>

namespace {
// Runs the levels of the game: it draws the task words, lays out each letter grid, takes letters
// into the answer row and judges the row. StartLevel sizes Answer, whose slots hold cell numbers
// or -1 when empty, and fills the grid. ApplyResult notes in After what is to follow and has the
// view show feedback; FeedbackOver then acts on After and starts the next, same or first level.
// AddTasks must come before the first StartLevel, which reads a task's word and colour.
constexpr int WordCount = static_cast<int>(WordList.size());
} // namespace

TGame::TGame(TGameView *view) : View(view ? view : &OwnView)
{
    View->Game = this;
}

TGame::~TGame()
{
    // Another game may have taken over the view since; its link is then left alone.
    if (View->Game == this)
        View->Game = nullptr;
}

void TGameView::FeedbackOver()
{
    if (Game)
        Game->FeedbackOver();
}

const TTask *TGame::CurrentTask() const
{
    if (LevelNum < 1 || LevelNum > TTasks::Count)
        return nullptr;
    return &Tasks[LevelNum];
}

TTask *TGame::CurrentTask()
{
    return const_cast<TTask *>(static_cast<const TGame *>(this)->CurrentTask());
}

const TLetter *TGame::CellLetter(int num) const
{
    const TTask *task = CurrentTask();
    if (!task || num < 0 || num >= TaskGridCells)
        return nullptr;
    const TCoords cell = NumToCoords(num);
    return &task->Letters[cell.r][cell.c];
}

TLetter *TGame::CellLetter(int num)
{
    return const_cast<TLetter *>(static_cast<const TGame *>(this)->CellLetter(num));
}

const TLetter *TGame::SlotLetter(int slot) const
{
    // An empty slot holds -1, which CellLetter's range check turns into null.
    return slot >= 0 && slot < Answer.size() ? CellLetter(Answer[slot]) : nullptr;
}

QString TGame::CurrentWord() const
{
    const TTask *task = CurrentTask();
    return task ? task->Answer : QString();
}

// Drops the tile pointers of every task without calling FreeTile, so a later ClearGrids finds
// nothing to hand back to the view.
void TGame::ForgetTiles()
{
    for (int t = 1; t <= TTasks::Count; ++t)
        for (auto &row : Tasks[t].Letters)
            for (TLetter &cell : row)
                cell.Image = nullptr;
}

void TGame::AddTasks()
{
    int t = 1;

    auto AddTask = [&](int Len) {
        if (t > TTasks::Count)
            return false;
        Tasks[t].Answer = NewRandomWord(Len);
        if (Tasks[t].Answer.isEmpty())
            return false;
        Tasks[t].Color = RandomEntry(WordColors);
        ++t;
        return true;
    };

    for (int Len : {4, 4, 4, 5, 5, 5, 6, 6, 6}) {
        if (!AddTask(Len)) {
            // AddTask raises t only on success, so t is still the number of the task that failed.
            View->ShowMessage(QStringLiteral("Не удается добавить задание ") + QString::number(t));
            return;
        }
    }
}

// Draws at random and marks each index once looked at, so the search ends even when no word fits;
// the result is then empty, which AddTasks takes as failure.
QString TGame::NewRandomWord(int Len)
{
    std::array<bool, WordCount> Checked{};

    auto AllAreChecked = [&] {
        for (bool flag : Checked)
            if (!flag)
                return false;
        return true;
    };

    while (!AllAreChecked()) {
        const int i = Random(WordCount);
        if (Checked[i])
            continue;
        Checked[i] = true;
        if (CharCount(WordList[i]) != Len || WordInTasks(WordList[i]))
            continue;
        return WordList[i];
    }
    return {};
}

bool TGame::WordInTasks(const QString &Word) const
{
    // All tasks are compared, not just those already drawn: in a new game the words of the last
    // one still stand in the later tasks and are passed over too.
    for (int t = 1; t <= TTasks::Count; ++t)
        if (Tasks[t].Answer == Word)
            return true;
    return false;
}

void TGame::StartLevel(int NewLevelNum)
{
    Drag = TDrag();
    // Compared before LevelNum changes: true when the same level is dealt again, as after a wrong
    // answer.
    LaidOutAnew = NewLevelNum == LevelNum;
    // Frees the tiles of the level still on screen, before LevelNum moves on.
    ClearGrids();
    LevelNum = NewLevelNum;
    TTask *task = CurrentTask();
    if (!task)
        return;

    GridsCount = 1;
    GridColsNum = TaskGridWidth;
    // One slot for each character of the word, all empty: a five-letter word gives five times -1.
    Answer = QVector<int>(CharCount(task->Answer), -1);
    View->SetTitle(TaskTitle(NewLevelNum, task->Color.ColorName));
    View->SetStatusText(QString());
    AddLetters();
    View->RepaintNow();
}

void TGame::ClearGrids()
{
    TTask *task = CurrentTask();
    if (!task)
        return;
    for (auto &row : task->Letters)
        for (TLetter &cell : row)
            if (cell.Image) {
                View->FreeTile(cell.Image);
                cell.Image = nullptr;
            }
}

void TGame::AddLetters()
{
    TTask &task = *CurrentTask();
    const std::u32string word = task.Answer.toStdU32String();
    const int AlphabetLength = CharCount(Alphabet);
    std::array<QString, TaskGridCells> List;

    auto LetterPresent = [&](const QString &l) {
        for (const QString &entry : List)
            if (!entry.isEmpty() && entry == l)
                return true;
        return false;
    };

    // The word's letters go to distinct random cells, so the layout keeps no trace of their order.
    for (char32_t ch : word) {
        int k;
        // Draws again while the cell is taken, so a letter that occurs twice in the word gets two
        // cells of its own.
        do
            k = Random(TaskGridCells);
        while (!List[k].isEmpty());
        List[k] = QString::fromStdU32String(std::u32string(1, ch));
    }

    // Every other cell gets a letter that stands nowhere else in the grid.
    for (QString &entry : List) {
        if (!entry.isEmpty())
            continue;
        QString l;
        // Ends only if Alphabet has a letter not yet in the grid, so it must hold enough different
        // letters to fill all the cells.
        do
            l = CharCopy(Alphabet, Random(AlphabetLength) + 1, 1);
        while (LetterPresent(l));
        entry = l;
    }

    for (int r = 0; r < TaskGridHeight; ++r)
        for (int c = 0; c < TaskGridWidth; ++c) {
            TLetter &cell = task.Letters[r][c];
            cell.Letter = List[r * TaskGridWidth + c];
            // Fillers never repeat a letter of the word, so finding the letter in the word is
            // enough to tell the two kinds of cell apart.
            cell.Color = CharPos(cell.Letter, task.Answer) >= 1 ? task.Color.Color : RandomColor();
        }

    for (int r = 0; r < TaskGridHeight; ++r)
        for (int c = 0; c < TaskGridWidth; ++c) {
            TLetter &cell = task.Letters[r][c];
            cell.Image = View->CreateTile(r, c, cell);
        }
}

TGraphicsColor TGame::RandomColor() const
{
    const TGraphicsColor taskColor = CurrentTask()->Color.Color;
    TGraphicsColor color;
    // LetterColors needs at least one colour other than the task's, or this never ends.
    do
        color = RandomEntry(LetterColors);
    while (color == taskColor);
    return color;
}

bool TGame::MayPlace(int ImgTag, int slot) const
{
    return slot >= 0 && slot < Answer.size() && Answer[slot] == -1 && !AnswerHas(ImgTag);
}

int TGame::FreeSlotFor(int ImgTag) const
{
    // -1 means either that the letter is already in the row or that no slot is empty, as indexOf
    // also gives -1 when it finds none.
    return AnswerHas(ImgTag) ? -1 : int(Answer.indexOf(-1));
}

// Checks nothing itself: the slot must be one that MayPlace allowed or FreeSlotFor returned.
void TGame::Place(int ImgTag, int slot)
{
    Answer[slot] = ImgTag;
}

bool TGame::AnswerHas(int ImgTag) const
{
    return Answer.contains(ImgTag);
}

int TGame::NextTaskLetter(int cell, bool forward) const
{
    const TTask *task = CurrentTask();
    if (!task)
        return -1;
    for (int step = 1; step <= TaskGridCells; ++step) {
        // The second remainder keeps the number in range when stepping back: from cell 0 one step
        // gives -1, then -1 + 18 = 17. The last step comes round to the starting cell itself.
        const int num = ((forward ? cell + step : cell - step) % TaskGridCells + TaskGridCells) %
                        TaskGridCells;
        const TCoords at = NumToCoords(num);
        if (task->Letters[at.r][at.c].Color == task->Color.Color && !AnswerHas(num))
            return num;
    }
    return -1;
}

TResult TGame::CheckResult() const
{
    // An empty slot outweighs any wrong letter, so the whole row is looked at first.
    for (int entry : Answer)
        if (entry < 0)
            return TResult::Uncomplete;

    const TTask *task = CurrentTask();
    if (!task)
        return Answer.isEmpty() ? TResult::Correct : TResult::Uncomplete;
    for (int i = 0; i < Answer.size(); ++i) {
        const TLetter *PupilLetter = SlotLetter(i);
        const QString CorrectLetter = CharCopy(task->Answer, i + 1, 1);
        // Letters are compared, not cells, so two equal letters of a word may stand in either
        // order.
        if (!PupilLetter || PupilLetter->Letter != CorrectLetter)
            return TResult::Uncorrect;
    }
    return TResult::Correct;
}

void TGame::ApplyResult()
{
    if (FeedbackPending())
        return;
    switch (CheckResult()) {
    case TResult::Correct:
        // After is set before the view is called, because a view that ends its feedback at once
        // calls FeedbackOver from within ShowYes or ShowNo.
        After = LevelNum >= TTasks::Count ? TAfterFeedback::GamePraise : TAfterFeedback::NextLevel;
        View->ShowYes(QString());
        break;
    case TResult::Uncorrect:
        After = TAfterFeedback::SameLevel;
        View->ShowNo(QString());
        break;
    case TResult::Uncomplete:
        break;
    }
}

void TGame::FeedbackOver()
{
    // Cleared first: what follows may show the next feedback, whose end the view may report
    // before it returns.
    const TAfterFeedback after = std::exchange(After, TAfterFeedback::Nothing);
    switch (after) {
    case TAfterFeedback::Nothing:
        break;
    case TAfterFeedback::NextLevel:
        StartLevel(LevelNum + 1);
        break;
    case TAfterFeedback::SameLevel:
        StartLevel(LevelNum);
        break;
    case TAfterFeedback::GamePraise:
        // The last level is praised twice: its own ShowYes leads here, and the end of this second
        // one leads to NewGame.
        After = TAfterFeedback::NewGame;
        View->ShowYes(QStringLiteral("Ты прошел всю игру!"));
        break;
    case TAfterFeedback::NewGame:
        // New words are drawn before level 1 starts, since StartLevel takes its word from Tasks.
        AddTasks();
        StartLevel(1);
        break;
    }
}
