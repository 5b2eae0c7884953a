/*
 * Builds the table of short interface texts in English and Malay. Each entry joins a TextId to two
 * lists of strings, the English one first and the Malay one second. Nearly all lists hold a single
 * string, while ExitQuestion has four and SelectionTagline three, with equal counts in both
 * languages. The function keeps no state: each call builds the whole vector again and hands it to
 * the caller by value.
 */
#include "TextEntries.h"

// The short texts: labels, buttons, captions and what is read aloud for a
// button that shows no text. "{}" marks where a value goes (see Filled).
std::vector<TextEntry> ShortTexts() {
    // Within a list only the position tells the variants apart, so ExitQuestion keeps "EXIT TO
    // MENU?" twice, as its second and fourth string; dropping one would shift the rest. A text
    // with "{}" has it once in each language, so a translation must keep it. Blanks at the ends of
    // pieces such as " with " and " h " count, because nothing else in the text parts them from
    // their neighbours. Neighbouring literals join without a blank: "made " before "up for play"
    // needs its last one. Size tags may differ by language, as in CalcLess with 90 for "LESS !"
    // and 75 for "KURANG!".
    return {
    // Shared by several screens
    {TextId::Yes, {"YES"}, {"YA"}},
    {TextId::No, {"NO"}, {"TIDAK"}},
    {TextId::Next, {"NEXT"}, {"SETERUS"}},
    {TextId::CloseSpoken, {"Close"}, {"Tutup"}},
    {TextId::OptionsSpoken, {"Options"}, {"Pilihan"}},
    {TextId::NextSpoken, {"Next"}, {"Seterusnya"}},
    {TextId::NextPlayerSpoken, {"Next player"}, {"Pemain seterusnya"}},
    {TextId::Skip, {"SKIP"}, {"LANGKAU"}},
    {TextId::SkipSpoken, {"Skip"}, {"Langkau"}},
    {TextId::TapToSkip, {"Tap to skip"}, {"Ketik untuk langkau"}},
    {TextId::Rules, {"RULES"}, {"PERATURAN"}},
    {TextId::QuestionsAnswers, {"QUESTIONS & ANSWERS"}, {"SOALAN & JAWAPAN"}},
    {TextId::BackSpoken, {"Back"}, {"Kembali"}},
    {TextId::EnglishName, {"English"}, {"English"}},
    {TextId::MalayName, {"Bahasa Malaysia"}, {"Bahasa Malaysia"}},

    // Logo screen
    {TextId::Loading, {"LOADING"}, {"MEMUATKAN"}},
    {TextId::Tagline, {"Property trading with a living economy"}, {"Jual beli hartanah dengan ekonomi yang hidup"}},

    // Welcome pages
    {TextId::ChooseLanguage, {"Choose your language"}, {"Pilih bahasa anda"}},
    {TextId::StartTutorial, {"START TUTORIAL"}, {"MULA TUTORIAL"}},
    {TextId::GetBoardGame, {"Get the KOTARAN board game"}, {"Dapatkan permainan papan KOTARAN"}},

    // OPTIONS
    {TextId::Options, {"OPTIONS"}, {"PILIHAN"}},
    {TextId::LanguageLabel, {"LANGUAGE (TAP TO CHANGE)"}, {"BAHASA (TEKAN UNTUK TUKAR)"}},
    {TextId::LanguageSpoken, {"Language: English"}, {"Bahasa: Bahasa Malaysia"}},
    {TextId::ScreenTutorial, {"SCREEN TUTORIAL"}, {"TUTORIAL SKRIN"}},
    {TextId::SoundOn, {"SOUND: ON"}, {"BUNYI: HIDUP"}},
    {TextId::SoundOff, {"SOUND: OFF"}, {"BUNYI: MATI"}},
    {TextId::SoundOnSpoken, {"Turn the sound on"}, {"Hidupkan bunyi"}},
    {TextId::SoundOffSpoken, {"Turn the sound off"}, {"Matikan bunyi"}},
    {TextId::ShortAnimations, {"SHORT ANIMATIONS"}, {"ANIMASI RINGKAS"}},
    {TextId::On, {"ON"}, {"HIDUP"}},
    {TextId::Off, {"OFF"}, {"MATI"}},

    // Exit and update panels
    {TextId::ExitQuestion,
     {"QUIT?", "EXIT TO MENU?", "EXIT TUTORIAL?", "EXIT TO MENU?"},
     {"KELUAR?", "KELUAR KE MENU?", "KELUAR TUTORIAL?", "KELUAR KE MENU?"}},
    {TextId::UpdateQuestion, {"UPDATE?"}, {"KEMASKINI?"}},

    // Selection and the message before the game
    {TextId::Disclaimer,
     {"This app accompanies the KOTARAN board game. Its prices, rents, economic conditions and events are made "
      "up for play and are not real financial information."},
     {"Aplikasi ini mengiringi permainan papan KOTARAN. Harga, sewa, keadaan ekonomi dan peristiwanya direka "
      "untuk permainan dan bukan maklumat kewangan sebenar."}},
    {TextId::SelectionTagline,
     {"Every land has its price.", "Every price can change.", "The bank now lives in your phone."},
     {"Setiap tanah ada harganya.", "Setiap harga boleh berubah.", "Bank kini ada di dalam telefon anda."}},
    {TextId::BoardGameSpoken, {"The KOTARAN board game"}, {"Permainan papan KOTARAN"}},
    {TextId::Play, {"PLAY"}, {"MAIN"}},

    // Game screen
    {TextId::Collect, {"Collect"}, {"Memungut"}},
    {TextId::NewStartIn, {"NEW START\nIN"}, {"MULA BAHARU\nDALAM"}},
    {TextId::Paused, {"PAUSED"}, {"DIJEDA"}},
    {TextId::EndGameSpoken, {"End game"}, {"Tamat permainan"}},
    {TextId::MortgageCalculatorSpoken, {"Mortgage calculator"}, {"Kalkulator gadaian"}},
    {TextId::HistorySpoken, {"The game so far"}, {"Permainan setakat ini"}},
    {TextId::PauseSpoken, {"Pause"}, {"Jeda"}},

    // The calculator's menu and guide
    {TextId::CalcTitle, {"MORTGAGE\nCALCULATOR"}, {"KALKULATOR\nGADAIAN"}},
    {TextId::SelectTransaction, {"Select your transaction"}, {"Pilih transaksi anda"}},
    {TextId::CalcStable, {"STABLE !"}, {"STABIL !"}},
    {TextId::CalcMore, {"YOU GET\n<size=90>MORE !</size>"}, {"ANDA DAPAT\n<size=90>LEBIH!</size>"}},
    {TextId::CalcLess, {"YOU GET\n<size=90>LESS !</size>"}, {"ANDA DAPAT\n<size=75>KURANG!</size>"}},
    {TextId::ExitToMenu, {"Exit to\nMenu"}, {"Keluar ke\nMenu"}},
    {TextId::EndGameCalculator, {"End Game\nCalculator"}, {"Kalkulator\nTamat Permainan"}},
    {TextId::CashCounter, {"Cash\nCounter"}, {"Kaunter\nWang Tunai"}},

    // Tutorial
    {TextId::BeginTutorial, {"Let's begin the tutorial!"}, {"Mari mulakan tutorial!"}},
    {TextId::EndOfTutorial, {"END OF TUTORIAL"}, {"TUTORIAL TAMAT"}},
    {TextId::HaveFun, {"Have Fun!"}, {"Berseronoklah!"}},
    {TextId::StartTutorialSpoken, {"Start the tutorial"}, {"Mula tutorial"}},
    {TextId::ExitTutorialSpoken, {"Exit the tutorial"}, {"Keluar dari tutorial"}},

    // Rules
    {TextId::RulesHint, {"Tap a section to read it"}, {"Tekan satu bahagian untuk membacanya"}},
    {TextId::RulesCondition, {"Condition {}"}, {"Situasi {}"}},

    // Questions and answers
    {TextId::FaqHint, {"Tap a question to see its answer"}, {"Tekan soalan untuk melihat jawapannya"}},

    // History
    {TextId::History, {"HISTORY"}, {"SEJARAH"}},
    {TextId::HistoryNewestFirst, {"Newest first  \u00b7  game time "}, {"Terbaru di atas  \u00b7  masa permainan "}},
    {TextId::HistoryNothingYet,
     {"Nothing has happened yet.\nThe economy's changes, X cards and\ncalculations will be listed here."},
     {"Belum ada apa-apa berlaku.\nPerubahan ekonomi, kad X dan\npengiraan akan disenaraikan di sini."}},
    {TextId::HistoryXCard, {"X CARD"}, {"KAD X"}},
    {TextId::HistoryStartUp, {"START up to {}"}, {"MULA naik ke {}"}},
    {TextId::HistoryStartDown, {"START down to {}"}, {"MULA turun ke {}"}},
    {TextId::HistoryStartStays, {"START stays at {}"}, {"MULA kekal {}"}},
    {TextId::HistoryCalculationEnded, {"Calculation ended, total {}"}, {"Pengiraan tamat, jumlah {}"}},
    {TextId::HistoryPaused, {"Game paused"}, {"Permainan dijeda"}},
    {TextId::HistoryResumed, {"Game resumed"}, {"Permainan disambung"}},

    // A second phone at the table
    {TextId::InviteAPhone, {"INVITE A PHONE"}, {"JEMPUT TELEFON"}},
    {TextId::JoinAGame, {"JOIN A GAME"}, {"SERTAI PERMAINAN"}},
    {TextId::JoiningGame, {"Joining the game..."}, {"Menyertai permainan..."}},
    {TextId::HostAway, {"HOST AWAY"}, {"HOS TIADA"}},
    {TextId::HostOtherVersion, {"The host's phone has another version of the app. Update both phones, then join again."},
     {"Telefon hos mempunyai versi aplikasi yang lain. Kemas kini kedua-dua telefon, kemudian sertai semula."}},
    {TextId::HostGone, {"The host has left the game."}, {"Hos telah meninggalkan permainan."}},
    {TextId::JoinAgain, {"JOIN AGAIN"}, {"SERTAI SEMULA"}},
    {TextId::GameEndedOnHost, {"THE GAME HAS ENDED"}, {"PERMAINAN TELAH TAMAT"}},
    {TextId::InviteHowTo, {"Open this link on the other phone to watch the game there:"},
     {"Buka pautan ini pada telefon yang lain untuk menonton permainan di sana:"}},
    {TextId::InviteUnavailable, {"This phone cannot link to another phone here."},
     {"Telefon ini tidak dapat dipautkan kepada telefon lain di sini."}},
    {TextId::ViewersJoined, {"Phones watching: {}"}, {"Telefon yang menonton: {}"}},

    // The offer of the kept game
    {TextId::ContinueQuestion, {"CONTINUE\nYOUR GAME?"}, {"TERUSKAN\nPERMAINAN ANDA?"}},
    {TextId::ContinueNoStartsNew, {"NO starts a new game"}, {"TIDAK untuk permainan baru"}},
    {TextId::ContinueOtherWindow, {"This game is open in another window"}, {"Permainan ini dibuka di tetingkap lain"}},
    {TextId::ContinueOk, {"OK"}, {"OK"}},
    {TextId::ContinuePlayedFor, {"Played for {}"}, {"Sudah dimainkan {}"}},
    {TextId::ContinueHours, {" h "}, {" j "}},
    {TextId::ContinueStart, {"START"}, {"MULA"}},
    {TextId::ContinuePlayers, {" players"}, {" pemain"}},

    // Mode selection
    {TextId::NormalPlay, {"NORMAL PLAY"}, {"MAIN BIASA"}},
    {TextId::QuickPlay, {"QUICK PLAY"}, {"MAIN PANTAS"}},
    {TextId::SelectPlayers, {"SELECT NUMBER OF PLAYERS"}, {"PILIH BILANGAN PEMAIN"}},
    {TextId::FinalReminder, {"Be sure all players are ready!"}, {"Pastikan semua pemain bersedia!"}},
    {TextId::CollectHand, {"COLLECT"}, {"KUMPUL"}},
    {TextId::TurnReminder1, {"Please determine"}, {"Sila tentukan"}},
    {TextId::TurnReminder2, {"each player's turn now"}, {"giliran setiap pemain"}},
    {TextId::HouseRule,
     {"Each player has the choice to buy a maximum of 2\nhouses according to the value on the\nboard / title deed the "
      "player owns"},
     {"Setiap pemain mempunyai pilihan untuk membeli maksimum 2 buah rumah mengikut nilai di papan permainan / kad "
      "'SURAT HAKMILIK' yang dimilikinya"}},
    {TextId::ImmunityRule,
     {"<color=\"#EE2732\"><size=23>IMMUNITY ROUND</size></color>\nEach player DOES NOT get privileges nor "
      "penalties\nduring the first full circle around the board until\nplayer passes the 'START' space"},
     {"<color=\"#EE2732\"><size=23>Pusingan Immuniti</size></color>\nSetiap pemain TIDAK akan mendapat "
      "apa-apa\nfaedah atau penalti untuk pusingan\npertama sehingga dia melalui petak 'MULA'"}},
    // The runs of blanks leave room for the pictures of title deeds and bank notes.
    {TextId::HandReminder,
     {"<color=red><size=80>IN THE NEXT SCREEN</size></color>\nEach player collects\n\na few                  & some              \n\nthat totals RM<color=green><size=90>{}</size></color> in value\ndetermined by the app"},
     {"<color=red><size=70>DI SKRIN SETERUSNYA</size></color>\nSetiap pemain menerima\n\nbeberapa                    & sejumlah               \n\nyang bernilai RM<color=green><size=80>{}</size></color>\nditentukan dalam aplikasi"}},
    {TextId::SelectToken, {"PLAYER {} PLEASE\nSELECT\nYOUR TOKEN"}, {"PEMAIN {} SILA\nPILIH\nTOKEN ANDA"}},

    // Developer panels
    {TextId::DevStopped, {"stopped"}, {"berhenti"}},
    {TextId::DevIn, {"in "}, {"dalam "}},
    {TextId::DevNone, {"none"}, {"tiada"}},
    {TextId::DevConditionPart, {" · condition "}, {" · keadaan "}},
    {TextId::DevGapsPart, {" · gaps "}, {" · tempoh "}},
    {TextId::DevSavedGameTitle, {"SAVED GAME"}, {"PERMAINAN DISIMPAN"}},
    {TextId::DevSaved, {"Saved: "}, {"Disimpan: "}},
    {TextId::DevSave, {"SAVE"}, {"SIMPAN"}},
    {TextId::DevLoad, {"LOAD"}, {"MUAT"}},
    {TextId::DevGameOptions, {"GAME OPTIONS"}, {"PILIHAN PERMAINAN"}},
    {TextId::DevDeveloperOptions, {"DEVELOPER OPTIONS"}, {"PILIHAN PEMAJU"}},
    {TextId::DevLanguage, {"Language"}, {"Bahasa"}},
    {TextId::DevFirstRunTutorial, {"First-run tutorial"}, {"Tutorial kali pertama"}},
    {TextId::DevOn, {"on"}, {"hidup"}},
    {TextId::DevOff, {"off"}, {"mati"}},
    {TextId::DevSavedGame, {"Saved game"}, {"Permainan disimpan"}},
    {TextId::DevThisVersion, {"This app's version"}, {"Versi aplikasi ini"}},
    {TextId::DevUnknown, {"unknown"}, {"tidak diketahui"}},
    {TextId::DevNewestVersion, {"Newest version"}, {"Versi terbaru"}},
    {TextId::DevChecking, {"checking"}, {"sedang disemak"}},
    {TextId::DevNoAnswer, {"no answer"}, {"tiada jawapan"}},
    {TextId::DevUpdate, {"Update"}, {"Kemaskini"}},
    {TextId::DevAvailable, {"available"}, {"ada"}},
    {TextId::DevCondition, {"Condition"}, {"Keadaan"}},
    {TextId::DevStartValue, {"START value"}, {"Nilai MULA"}},
    {TextId::DevNextStartChange, {"Next START change"}, {"Perubahan MULA seterusnya"}},
    {TextId::DevNextConditionChange, {"Next condition change"}, {"Perubahan keadaan seterusnya"}},
    {TextId::DevNextXCard, {"Next X card"}, {"Kad X seterusnya"}},
    {TextId::DevOnShow, {"on show"}, {"sedang dipapar"}},
    {TextId::DevAGap, {" + a gap"}, {" + satu tempoh"}},
    {TextId::DevGapsDrawn, {"Gaps drawn (START / condition / X card)"}, {"Tempoh dicabut (MULA / keadaan / kad X)"}},

    // X cards
    {TextId::XCardTitle, {"\u2022   X CARD   \u2022"}, {"\u2022   KAD X   \u2022"}},
    {TextId::XCardOr, {"OR"}, {"ATAU"}},
    {TextId::XCardInfoTitle, {" X CARD"}, {"KAD X"}},
    {TextId::XCardCloseInfo, {"CLOSE INFO"}, {"TUTUP INFO"}},
    {TextId::XCardOpenCard, {"OPEN X CARD"}, {"BUKA KAD X"}},
    {TextId::XCardTapToOpen, {"TAP TO OPEN"}, {"KETIK UNTUK BUKA"}},
    {TextId::XCardSpoken, {"X card"}, {"Kad X"}},
    {TextId::XCardCloseExplanationSpoken, {"Close the explanation"}, {"Tutup penerangan"}},

    // The calculator's panel
    {TextId::CalcTotal, {"Total = <size=25>RM</size> {}"}, {"Jumlah = <size=25>RM</size> {}"}},
    {TextId::CalcRent, {"RENT"}, {"SEWA"}},

    // The news
    {TextId::NewsLive, {"LIVE"}, {"LANGSUNG"}},
    {TextId::NewsBreaking, {"BREAKING NEWS"}, {"BERITA TERKINI"}},
    {TextId::NewsTicker, {"KOTARAN NEWS \u2022 PROPERTY DESK"}, {"BERITA KOTARAN \u2022 MEJA HARTANAH"}},
    {TextId::NewsCrime, {"CRIME RATE INCREASED"}, {"KADAR JENAYAH MENINGKAT"}},

    // The colour wheel
    {TextId::WheelPrompt, {"TAP YOUR\nCOLOUR"}, {"SENTUH\nWARNA ANDA"}},

    // The end game's calculators
    {TextId::SheetCashTab, {"CASH"}, {"WANG TUNAI"}},
    {TextId::SheetTitleDeedsTab, {"TITLE DEEDS"}, {"HAKMILIK"}},
    {TextId::CashCounterTitle, {"CASH COUNTER"}, {"KAUNTER WANG TUNAI"}},
    {TextId::CashCounterTotal, {"TOTAL"}, {"JUMLAH"}},
    {TextId::CashCounterExit, {"EXIT"}, {"KELUAR"}},
    {TextId::TokenChoiceHeader, {"PLAYER {} PLEASE\nSELECT YOUR TOKEN"}, {"PEMAIN {} SILA\nPILIH TOKEN ANDA"}},
    {TextId::EndGameHint, {"Tap your card to count your cash and title deeds"},
     {"Tekan kad anda untuk mengira wang dan hakmilik anda"}},
    {TextId::NoWinner, {"NO WINNER: every total is RM0"}, {"TIADA PEMENANG: semua jumlah RM0"}},
    {TextId::Winner, {"WINNER: {}"}, {"PEMENANG: {}"}},
    {TextId::WinnerWith, {" with "}, {" dengan "}},
    {TextId::TiedWinners, {"TIE FOR WINNER: {} each"}, {"PEMENANG SERI: {} seorang"}},
    {TextId::WinnerAnd, {" and "}, {" dan "}},
    {TextId::SheetOwned, {"{} OWNED:"}, {"{} DIMILIKI:"}},
    {TextId::SheetMortgaged, {"{} MORTGAGED:"}, {"{} DIGADAI:"}},
    {TextId::SheetCashTotal, {"TOTAL:    RM{}"}, {"JUMLAH:    RM{}"}},
    {TextId::SheetOwnQuestion, {"Do you own this?"}, {"Anda miliki ini?"}},
    {TextId::SheetListHint, {"Tap each title deed you own"}, {"Tekan setiap hakmilik anda"}},
    {TextId::SheetFinish, {"FINISH"}, {"TAMAT"}},
    {TextId::SheetHouses, {"HOUSES"}, {"RUMAH"}},
    {TextId::SheetHotel, {"HOTEL"}, {"HOTEL"}},
    {TextId::SheetMortgage, {"MORTGAGE"}, {"GADAI"}},
    {TextId::SheetDone, {"DONE"}, {"SELESAI"}},
    {TextId::EndGameQuestion, {"END THE GAME?"}, {"TAMATKAN PERMAINAN?"}},
    {TextId::EndGameQuestionDetail, {"The economy and the X cards stop for good, and each player counts what they own."},
     {"Ekonomi dan kad X berhenti buat selamanya, dan setiap pemain mengira harta masing-masing."}},
    {TextId::ExitToMenuSpoken, {"Exit to menu"}, {"Keluar ke menu"}},
    {TextId::NoteFewerSpoken, {"One RM{} note fewer"}, {"Kurang sekeping RM{}"}},
    {TextId::NoteMoreSpoken, {"One RM{} note more"}, {"Tambah sekeping RM{}"}},
    {TextId::HouseFewerSpoken, {"One house fewer"}, {"Kurang sebuah rumah"}},
    {TextId::HouseMoreSpoken, {"One house more"}, {"Tambah sebuah rumah"}},
    {TextId::CardCash, {"CASH"}, {"WANG TUNAI"}},
    {TextId::CardDeeds, {"TITLE DEEDS"}, {"HAKMILIK"}},
    {TextId::CardMortgaged, {"MORTGAGED"}, {"DIGADAI"}},
    {TextId::CardTotal, {"TOTAL (RM)"}, {"JUMLAH (RM)"}},
    };
}

