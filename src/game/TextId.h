#pragma once
// One id for every text the app shows, grouped by the screen that shows it.
// Texts.h reads them; a long text (the rules' paragraphs, the questions and
// answers, the tutorial's steps...) is one id with an entry per index.

enum class TextId {
    // Shared by several screens
    Yes,
    No,
    Next,
    CloseSpoken,
    OptionsSpoken,
    NextSpoken,
    NextPlayerSpoken,
    Skip,
    SkipSpoken,
    TapToSkip,
    Rules,
    QuestionsAnswers,
    BackSpoken,
    EnglishName,  // each language by its own name, the same in both
    MalayName,

    // Logo screen
    Loading,
    Tagline,

    // Welcome pages
    ChooseLanguage,  // shown in both at once, before there is a choice
    WelcomeTitle,  // one per page
    WelcomeBody,   // one per page
    StartTutorial,
    GetBoardGame,

    // OPTIONS
    Options,
    LanguageLabel,
    LanguageSpoken,
    ScreenTutorial,
    SoundOn,
    SoundOff,
    SoundOnSpoken,   // what a tap on the speaker does
    SoundOffSpoken,
    ShortAnimations,
    On,
    Off,

    // Exit and update panels
    ExitQuestion,  // on Selection, in the tutorial, on the Game screen
    UpdateQuestion,

    // Selection and the message before the game
    Disclaimer,
    SelectionTagline,  // its three lines
    BoardGameSpoken,
    MenuMessage,
    Play,

    // Game screen
    Collect,
    NewStartIn,
    Paused,
    EndGameSpoken,
    MortgageCalculatorSpoken,
    HistorySpoken,
    PauseSpoken,

    // The calculator's menu, guide and panel
    CalcTitle,
    SelectTransaction,
    CalcStable,
    CalcMore,
    CalcLess,
    ExitToMenu,
    EndGameCalculator,
    CashCounter,
    CalcGuide,  // one per step of the first calculation's guide
    CalcPanel,  // the calculator panel's captions, by position
    CalcTotal,  // "{}" is the running total
    CalcRent,

    // The end game's calculators
    ColourWord,  // a player by colour index, then orange
    SheetCashTab,
    SheetTitleDeedsTab,
    CashCounterTitle,
    CashCounterTotal,
    CashCounterExit,
    TokenChoiceHeader,  // "{}" is the player's number
    SheetOwned,      // "{}" is the count, here and below
    SheetMortgaged,
    SheetCashTotal,  // "{}" is the amount
    SheetOwnQuestion,
    SheetListHint,
    SheetFinish,
    SheetHouses,
    SheetHotel,
    SheetMortgage,
    SheetDone,
    CardCash,  // a player's card
    CardDeeds,
    CardMortgaged,
    CardTotal,
    EndGameQuestion,
    EndGameQuestionDetail,
    ExitToMenuSpoken,
    TokenSpoken,      // by colour index
    PlayerCardSpoken,  // by colour index
    NoteFewerSpoken,  // "{}" is the note's value
    NoteMoreSpoken,
    HouseFewerSpoken,
    HouseMoreSpoken,
    EndGameHint,
    NoWinner,
    Winner,       // "{}" is the player and the amount, joined by WinnerWith
    WinnerWith,
    TiedWinners,  // "{}" is the players, joined by WinnerAnd, and the amount
    WinnerAnd,

    // The colour wheel
    WheelPrompt,
    WheelGroupSign,  // the utilities, then the special lands by kind

    // The economy's conditions, by number
    ConditionName,

    // The news
    NewsLive,
    NewsBreaking,
    NewsHeadline,  // one per news screen
    NewsTicker,
    NewsVerdict,   // the stable economy, prices up, prices down
    NewsCrime,

    // The title-deed panel
    DeedStand,      // a land's captions: its costs, then its rent
    DeedHeader,     // a special card's value caption, by kind
    DeedTownNames,  // a special card's list of its lands, by kind
    DeedLoan,       // the mortgage and interest rows
    DeedSubtitle,   // by kind, from the industries on

    // X cards
    XCardAction,    // the deck's instructions, by deck index
    XCardReminder,  // the explanation's two cases
    XCardTitle,
    XCardOr,
    XCardInfoTitle,
    XCardCloseInfo,
    XCardOpenCard,
    XCardTapToOpen,
    XCardSpoken,
    XCardCloseExplanationSpoken,

    // Tutorial
    TutorialStep,  // one per step
    TutorialWheel,
    BeginTutorial,
    EndOfTutorial,
    HaveFun,
    StartTutorialSpoken,
    ExitTutorialSpoken,

    // Rules
    RulesParagraph,  // a paragraph that starts with two line breaks goes on its section
    RulesSection,    // the sections' captions
    RulesHint,
    RulesCondition,  // "{}" is the condition's number

    // Questions and answers
    FaqQuestion,
    FaqAnswer,  // starts with a line break, to show under its question
    FaqHint,

    // History
    History,
    HistoryNewestFirst,
    HistoryNothingYet,
    HistoryXCard,
    HistoryStartUp,    // "{}" is the amount, here and below
    HistoryStartDown,
    HistoryStartStays,
    HistoryCalculationEnded,
    HistoryPaused,
    HistoryResumed,

    // A second phone at the table
    InviteAPhone,
    JoinAGame,
    JoiningGame,
    HostAway,
    HostOtherVersion,
    HostGone,
    JoinAgain,
    GameEndedOnHost,
    InviteHowTo,
    InviteUnavailable,
    ViewersJoined,  // "{}" is how many

    // The offer of the kept game
    ContinueQuestion,
    ContinueNoStartsNew,
    ContinueOtherWindow,
    ContinueOk,  // the same in both
    ContinuePlayedFor,  // "{}" is the time played
    ContinueHours,      // between the hours and the minutes
    ContinueStart,
    ContinuePlayers,    // after the player count

    // Mode selection
    NormalPlay,
    QuickPlay,
    SelectPlayers,
    FinalReminder,
    CollectHand,
    TurnReminder1,
    TurnReminder2,
    HouseRule,
    ImmunityRule,
    HandReminder,  // "{}" is the hand's worth
    SelectToken,   // "{}" is the player's number

    // Developer panels
    DevStopped,
    DevIn,
    DevNone,
    DevConditionPart,
    DevGapsPart,
    DevSavedGameTitle,
    DevSaved,
    DevSave,
    DevLoad,
    DevGameOptions,
    DevDeveloperOptions,
    DevLanguage,
    DevFirstRunTutorial,
    DevOn,
    DevOff,
    DevSavedGame,
    DevThisVersion,
    DevUnknown,
    DevNewestVersion,
    DevChecking,
    DevNoAnswer,
    DevUpdate,
    DevAvailable,
    DevCondition,
    DevStartValue,
    DevNextStartChange,
    DevNextConditionChange,
    DevNextXCard,
    DevOnShow,
    DevAGap,
    DevGapsDrawn,

    Count
};
