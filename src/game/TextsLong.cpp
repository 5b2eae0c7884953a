/*
 * Builds the list of the app's long texts, each as an id followed by its English strings and then
 * its Malay ones. The table in Texts.cpp takes this list once, on the first lookup, and files each
 * entry by its id, so the order of the blocks is free while the order of the strings inside a
 * block is what callers index by. The two languages of a block run in parallel: string n of one is
 * the counterpart of string n of the other. Layout travels inside the strings, as line breaks,
 * tabs, indents and rich-text tags.
 */
#include "TextEntries.h"

// The long texts, an entry per index: the welcome pages, the message before
// the game, the guides of the tutorial and the calculator, the rules, the
// questions and answers.
std::vector<TextEntry> LongTexts() {
    // Commas alone separate entries: neighbouring literals without one join into a single string,
    // as the lines of MenuMessage do. A dropped comma therefore still compiles, but merges two
    // entries and shifts every later index down by one. Insert or remove a string in both
    // languages at the same place, and in paired ids together: FaqQuestion and FaqAnswer share
    // their 13 positions, WelcomeTitle and WelcomeBody their 6. DeedSubtitle starts two kinds
    // later than DeedHeader, so its index 0, "INDUSTRIES", belongs with index 2 there, "INDUSTRY
    // VALUE". Where a literal is split mid-sentence, the space before the closing quote keeps the
    // words apart.
    return {
    {TextId::WelcomeTitle,
     {
      "WELCOME!",
      "TAP YOUR LAND'S COLOUR",
      "PRICES FOLLOW THE ECONOMY",
      "X CARDS",
      "CALCULATORS",
      "READY TO PLAY?",
     },
     {
      "SELAMAT DATANG!",
      "TEKAN WARNA TANAH ANDA",
      "HARGA MENGIKUT EKONOMI",
      "KAD X",
      "KALKULATOR",
      "SEDIA UNTUK BERMAIN?",
     }},
    {TextId::WelcomeBody,
     {
      "Lay the phone beside the board. KOTARAN companion plays the bank's price list and the economy of your game.",
      "When you stop on a land, tap the colour of that land on the colour wheel. Its title deeds open with today's "
       "costs, rents and mortgage values.",
      "The economy changes every now and then. When it booms prices rise, when it slows they fall. The value of "
       "the START space moves too, between RM1000 and RM2000, after a ten-second countdown.",
      "Now and then an X card pops up. The player whose turn it is opens it and does what it says.",
      "The calculators work out mortgages and sales at today's prices, count cash, and total every player's "
       "wealth at the end of the game.",
      "A short tutorial comes next and shows you around. You can replay it any time from the OPTIONS panel.",
     },
     {
      "Letakkan telefon di sebelah papan permainan. KOTARAN companion memainkan senarai harga bank dan ekonomi "
       "permainan anda.",
      "Bila anda berhenti di sebuah tanah, tekan warna tanah itu pada roda warna. Surat hakmiliknya dibuka dengan "
       "kos, sewa dan nilai gadaian terkini.",
      "Ekonomi berubah dari semasa ke semasa. Bila ekonomi rancak harga naik, bila perlahan harga turun. Nilai "
       "petak MULA juga berubah, antara RM1000 dan RM2000, selepas kiraan detik sepuluh saat.",
      "Sekali-sekala sebuah kad X akan muncul. Pemain yang sedang bermain membukanya dan ikut arahannya.",
      "Kalkulator mengira gadaian dan jualan pada harga terkini, mengira wang tunai, dan menjumlahkan kekayaan "
       "setiap pemain di akhir permainan.",
      "Tutorial ringkas akan menyusul dan menunjukkan cara menggunakan aplikasi. Anda boleh mengulanginya bila-bila "
       "masa dari panel PILIHAN.",
     }},
    {TextId::MenuMessage,
     {
      "<b>IMPORTANT</b>\n\n"
       "KOTARAN companion is the bank's price list and the economy of your board game. Keep the phone beside the "
       "board where every player can see it.\n\n"
       "• When a player stops on a land, tap that land's colour on the colour wheel. The title deeds of the group "
       "show today's land, house and hotel prices, rents and mortgage values.\n\n"
       "• The economy changes at random times. Prices can rise or fall, so always read the values on the phone, "
       "not the numbers printed on the cards.\n\n"
       "• The START value changes too. A ten-second countdown warns everyone before it does.\n\n"
       "• Now and then an X CARD pops up. The current player opens it and follows its instruction.\n\n"
       "• The calculator button helps you mortgage land and sell houses and hotels at today's prices.\n\n"
       "Scroll to the end of this message to begin.",
     },
     {
      "<b>PENTING</b>\n\n"
       "KOTARAN companion ialah senarai harga bank dan ekonomi permainan papan anda. Letakkan telefon di sebelah "
       "papan supaya semua pemain dapat melihatnya.\n\n"
       "• Apabila pemain berhenti di sebuah tanah, tekan warna tanah itu pada roda warna. Surat hakmilik kumpulan "
       "itu menunjukkan harga tanah, rumah dan hotel, sewa dan nilai gadaian terkini.\n\n"
       "• Ekonomi berubah pada masa rawak. Harga boleh naik atau turun, jadi sentiasa baca nilai pada telefon, "
       "bukan nombor yang tercetak pada kad.\n\n"
       "• Nilai MULA juga berubah. Kiraan detik sepuluh saat memberi amaran kepada semua sebelum ia berubah.\n\n"
       "• Sekali-sekala KAD X akan muncul. Pemain semasa membukanya dan mengikut arahannya.\n\n"
       "• Butang kalkulator membantu anda menggadai tanah dan menjual rumah serta hotel pada harga terkini.\n\n"
       "Tatal ke hujung mesej ini untuk bermula.",
     }},
    {TextId::TutorialWheel,
     {
      "• When you stop at a land on the\n  board, refer the color of the land.\n\n• Tap the same color on the\n  color "
       "wheel.\n\n• Press on any color to proceed,\n  or press exit button to exit\n  the tutorial.",
     },
     {
      "• Bila anda berhenti atas sebuah\n  tanah di papan permainan, sila rujuk\n  kepada warna tanah tersebut.\n\n• "
       "Sentuh warna yang sama di roda warna\n\n• Tekan mana-mana warna untuk\n  teruskan, atau tekan butang\n  keluar "
       "untuk menamatkan tutorial.",
     }},
    {TextId::RulesSection,
     {
      "The aim of the game",
      "Before you start",
      "Throwing a double",
      "The spaces of the board",
      "Getting out of jail",
      "Buying land, houses and hotels",
      "Selling and mortgaging",
      "Short of cash",
      "The end of the game",
      "X cards",
     },
     {
      "Tujuan permainan",
      "Sebelum bermula",
      "Mendapat angka kembar",
      "Petak-petak papan permainan",
      "Keluar dari penjara",
      "Membeli tanah, rumah dan hotel",
      "Menjual dan menggadai",
      "Kekurangan wang",
      "Tamat permainan",
      "Kad X",
     }},
    {TextId::RulesParagraph,
     {
    "1. The objective of the game is to buy, sell or rent properties profitably so that players accumulate their wealth. The wealthiest player is called the 'KOTARAN Z9'.",
    "\n\n2. The game can be played by two to six people and is suitable for the young and old.",
    "1. Follow on-screen instructions first and refrain from preparation and distributing money to players like in a usual game of Kotaran.",
    "\n\n2. Player is given a choice to buy a maximum of 2 houses according to the value on the board/title deed player owns before starting the game.",
    "\n\n3. In the first full circle around the board, players DO NOT get any privileges or receive penalties until after they pass the 'START' space. This is known as the Immunity Stage.",
    "When a player throws a double (i.e. same numbers on two dice) player is entitled to a second throw. Player gets privileges or penalties on the space reached before the second throw. If on the second player also gets a double, player is entitled to a third throw but firts gets privileges or penalties on the space reached before the third throw. If on the third throw, player throws a double, player moves the token directly to the 'IN JAIL' space as a penalty and ends player's turn.",
    "1. 'START' space : Every time a player's token either stopover or passes over the 'START' space, player receives cash amount from the bank as shown in the app.",
    "\n\n2. 'DECISION' space : A player takes the top card from the deck of 'DECISION' cards placed on the playing board. After player has read and followed the instructions, he returns the card to the bottom of the deck.",
    "\n\n3. 'A mortgaged property owned by the other player' : A player does NOT pay any rent to the owner and also not allowed to buy any unowned property of the colour group. The property is considered as INACTIVE property.",
    "\n\n4. 'An active property owned by other players (Condition 1: Stopver on land only)' : A player pays the rent by finding out the current price shown in the app according to the total number of the same coloured land owned by the owner.",
    "\n\n5. 'An active land (EXCEPT mortgaged land) owned by other player (Condition 2 : Stopover on land with houses/hotels)' : A player ONLY pays the rent by the number of houses on that particular group.",
    "\n\n6. 'An active land owned by other players (Condition 3 : Stopover on land without houses but another land has houses)' : A player ONLY pays the rent to the total number of the same coloured land owned by the owner.",
    "\n\n7. 'INCOME TAX' or 'ASSESSMENT TAX' or 'ROAD TAX' space : A player pays a fine to the bank.",
    "\n\n8. 'Just Visiting Jail' space : A player receives neither privilege nor penalty. Player moves ahead in the usual manner on player's next turn.",
    "\n\n9. 'No Parking' space : A player pays a fine to the bank.",
    "\n\n10. 'To 'JAIL'' space : A player moves his token direclty to jail.",
    "When a player is 'In Jail', player may get out of it by EITHER:",
    "\n\n1. Pay RM500 and immediately rolll the dice to get out, OR",
    "\n\n2. Roll the dice 3 times consecutively. if in any of the 3 times roll is a double, player gets out immediately by moving his token according to his double-dice roll. If otherwise, he pays RM1000 and moves his token according to the third dice roll.",
    "1. Player may start buying houses/hotels for a land once you owned it (you DO NOT need to own all lands of the same colour before doing so). Player can ONLY buy houses/hotel before rolling the dice on your turn.",
    "\n\n2. Player may buy a hotel after he has owned four houses on a land OR from any number of houses that player has owned so far. The houses owned must be returned to the bank plus payment to buy a hotel. Only one hotel may be put up on a land.",
    "\n\n3. If player stopover on an unowned land, player may buy it or ANY unowned land of the same colour group and also if player’s stopover on his own land, player may buy any unowned land of the same colour group",
    "\n\n4. If a player declines to buy the unowned land at the stopover, the bank must immediately sells it by auction to the highest bidder, bidding price to start at price shown on the app.",
    "1. A player may sell any of his house/ hotel OR mortgage his land to the bank at half of the price as shown in the app.",
    "\n\n2. Once a property is mortgaged, NO RENT can be collected on that property and the owner turns the ‘TITLE DEED’ card faced down indicating that the property has been mortgaged. ",
    "If a player is in shortage of cash, he has to sell his houses/hotels and/or mortgage his land to raise cash.",
    "Game ends when a player is declared bankrupt. Once this happens, all remaining players calculate their NET WORTH by totaling up 'cash in hand' and 'property values' based on printed values on the board/card. Winner is the player with the highest NET WORTH.",
    "1. When an 'X CARD' pops up, the current player opens it and follow its instruction only AFTER player completes any current transaction, OR ",
    "\n\n2. When an 'X CARD' pops up before the current player rolls the dice, player needs to first open it and follow its instruction (Player misses 1 turn if the instruction is going to jail).",
     },
     {
    "1. Tujuan permainan ini ialah urusniaga jual beli hartanah dan mendapat keuntungan daripadanya sehingga kekayaan para pemain menjadi berlipat ganda. Pemain yang dapat mengumpulkan kekayaan plaing banyak akan digelar 'KOTARAN'.",
    "\n\n2. Permainan ini boleh dimainkan oleh dua hingga enam orang dan sesuai bagi golongan muda dan tua.",
    "1. Pemain perlu mengikut arahan yang terpapar di aplikasi terlebih dahulu tanpa mengagihkan wang kepada pemain-pemain lain.",
    "\n\n2. Pemain diberi pilihan untuk membeli maksimum 2 buahrumah mengikut nilai di papan permainan/ kad 'SURAT HAKMILIK' yang dimilikinya sebelum permainan bermula.",
    "\n\n3. Pemain-pemain perlu melakukan pusingan pertama yang dikenali sebagai PUSINGAN IMMUNITI, di mana setiap pemain tidak akan menerima apa-apa faedah atau penalti sehingga pusingan tersebut selesai.",
    "Apabila seseorang pemain melemparkan dadu dan mendapat angka kembar (iaitu angka yang sama pada kedua-dua dadu) pemain berhak melemparkan dadu untuk kali kedua. Pemain harus menerima faedah atau penalti pada petak yang pemain sampai sebelum lemparan dadu kali kedua. Jikalau pada lemparan kali kedua juga mendapat angka kembar, pemain berhak melempar dadu kali ketiga tetapi harus menerima faedah atau penalti pada petak yang pemain sampai sebelum lemparan dadu kali ketiga. Jikalau pada lemparan kali ketiga juga mendapat angka kembar, pemain harus menggerakkan kepingan mainnya ke petak ‘DALAM PENJARA’ sebagai hukuman dan gilirannya tamat.",
    "1. Petak 'MULA' : Setiap kali seseorang pemain mendarat atas atau melalui petak 'MULA', pemain memperolehi wang sebanyak RM 1,400 dari bank.",
    "\n\n2. Petak 'KEPUTUSAN' : Pemain harus mengambil kad teratas dari himpunan kad-kad 'KEPUTUSAN' yang berada di atas papan permainan. Selepas membaca dan mengikut arahannya. Kad ini harus dipulangkan dan diselitkan di bawah himpunan kad-kad.",
    "\n\n3. Petak 'hartanah pemain yang telah digadaikan' : Pemain tidak perlu membayar sewa kepada tuanpunya dan juga tidak boleh membeli sebarang hartanah dari kelompok warna yang sama.",
    "\n\n4. Petak 'hartanah aktif yang dimiliki oleh pemain lain (Situasi 1 : Berhenti di tanah sahaja)' : Pemain perlu membayar sewa dengan mengetahui harga semasa yang ditunjukkan di dalam aplikasi dan mengikut jumlah tanah yang dimiliki dalam kelompok warna yang sama. ",
    "\n\n5. Petak 'hartanah aktif (KECUALI tanah yang digadaikan) yang dimiliki oleh pemain lain (Situasi 2 : Berhenti di tanah yang memiliki rumah/hotel)' : Pemain HANYA membayar bayaran sewa mengikut bilangan rumah atau bayaran sewa hotel SAHAJA. ",
    "\n\n6. Petak 'hartanah aktif  yang dimiliki oleh pemain lain (Situasi 3 : Berhenti di tanah yang kosong tetapi pemilik memiliki tanah lain yang mempunyai rumah/hotel)' : Pemain membayar sewa mengikut jumlah tanah yang dimiliki dalam kelompok warna yang sama. ",
    "\n\n7. 'CUKAI PENDAPATAN' atau 'CUKAI TAKSIRAN'/ 'CUKAI JALAN' : Pemain harus membayar cukai kepada bank.",
    "\n\n8. Cuma melawat 'PENJARA': Pemain tidak menerima apa-apa faedah atau penalti. Dia menunggu di situ sehingga gilirannya tiba semula.",
    "\n\n9. Dilarang meletak kereta : Pemain harus membayar denda kepada bank.",
    "\n\n10. Masuk 'PENJARA' : Pemain harus menggerakkan kepingan mainannya ke 'PENJARA'.",
    "Dua pilihan untuk keluar dari penjara:",
    "1. Pemain haruslah membayar RM500, melemparkan dadu dna menggerakkan kepingan mainnya mengikut bilangan petak yang ditunjukkan.",
    "\n\n2. Pemain boleh mencuba nasib dengan melemparkan dadu sebanyak tiga kali dan apabila salah satu dari lemparannya menunjukkan angka kembar, pemain boleh meninggalkan penjara tanpa membayar denda dan bergerak keluar mengikut angka tersebut. Akan tetapi, apabila pemain gagal memperolehi sebarang angka kembar dari ketiga-tiga lemparan dadu, pemain harusmembayar denda dua kali ganda iaitu RM1000 dan segera keluar mengikut bilangan petak yang ditunjukkan pada lemparan dadu kali ketiga.",
    "1.Pemain boleh mula membeli rumah/hotel sebaik sahaja memiliki tanah tanpa perlu membeli ketiga-tiga tanah dari kelompok warna yang sama. Pemain hanya boleh membeli rumah/hotel sebelum melemparkan dadu pada giliran pemain tersebut.",
    "\n\n2. Pemain boleh membeli sebuah hotel setelah dia memiliki empat buah rumah pada sebidang tanah atau dari mana-mana bilangan rumah yang dimiliki setakat ini.  Rumah yang dimiliki itu harus diserahkan kepada bank beserta wang untuk membeli hotel. Hanya sebuah hotel boleh didirikan di atas sebidang tanah. ",
    "\n\n3. Sekiranya pemain berhenti di atas tanah yang tidak dimiliki oleh sesiapa, pemain boleh membeli hartanah tersebut atau mana-mana hartanah yang belum dimiliki dari kelompok warna yang sama. Tambahan pula, pemain boleh membeli hartanah yang belum dimiliki dari kelompok warna yang sama sekiranya pemain berhenti di atas hartanah miliknya.",
    "\n\n4. Sekiranya pemain tidak mahu membeli hartanah tersebut, bank harus segera melelongkan hartanah itu kepada pembeli yang sanggup membayar harga yang paling tinggi. Harga lelongan boleh dimulakan pada harga yang ditunjukkan pada aplikasi. ",
    "1. Seorang pemain boleh menjual mana-mana rumah/ hotelnya ATAU menggadai tanah ke bank pada separuh harga seperti yang ditunjukkan dalam aplikasi.",
    "\n\n2.Sebaik sahaja hartanah telah digadaikan, BAYARAN SEWA tidak boleh dikutip dan pemilik perlu menterbalikkan kad ‘SURAT HAKMILIK’ untuk menunjukkan bahawa ianya telah digadaikan.",
    "Apabila pemain kekurangan wang, dia perlu menjual rumah/hotel DAN/ATAU menggadai tanah untuk menambah jumlah wangnya.",
    "Permainan berakhir apabila pemain diisytiharkan muflis. Apabila ini berlaku, semua pemain yang tinggal perlu mengira JUMLAH HARTANAH mereka iaitu ‘wang tunai di tangan’ dan ‘nilai harta’ berdasarkan nilai  dicetak pada papan permainan atau kad ‘SURAT HAKMILIK’. Pemenang adalah pemain yang mempunyai jumlah hartanah yang tertinggi.",
    "1. Apabila 'Kad X' muncul pada giliran pemain semasa, pemain tersebut perlu membukanya dan mengikuti arahan SELEPAS dia pemain menyelesaikan segala TRANSAKSI, ATAU",
    "\n\n2. Apabila 'Kad X' muncul sebelum giliran pemain semasa melemparkan dadu, pemain perlu membukanya dan mengikuti arahan (Pemain terlepas satu giliran jika arahan adalah 'Langsung ke Penjara').",
     }},
    {TextId::FaqQuestion,
     {
    "1. When can I buy houses/hotels for the lands that I own?",
    "2. I rolled a double and stopover on another player’s\n    property, do I pay the penalty before my next roll dice? ",
    "3. How does the game end?",
    "4. Who is the winner?",
    "5. How many houses/hotels can I buy in one turn?",
    "6. How can I buy a hotel?",
    "7. Must I buy 2 houses before starting the game?",
    "8. What happens if one of the players stopover at a\n    mortgaged property?",
    "9. If I stopover at the property where the owner is there,\n    do I have to pay rent?",
    "10. I passed the 'START' space from Immunity Stage and\n      stopover on another player's land but the player is still\n      in the Immunity Stage. Do I pay rent?",
    "11. What happens if 'X CARD' pops up before I roll the dice?",
    "12. What happens if 'X CARD' pops up while I'm paying rent\n      or buying houses/hotels?",
    "13. What happens if 'X CARD' comes on during my turn, but\n      I am still in immunity round?",
     },
     {
    "1. Bilakah saya boleh membeli rumah/hotel?",
    "2. Saya mendapat angka kembar dan berhenti di tanah\n    pemain lain, adakah saya perlu membayar penalti sebelum\n    melempar dadu kali kedua?",
    "3. Bagaimanakah permainan ini berakhir?",
    "4. Siapakah pemenang bagi permainnan ini?",
    "5. Berapakah jumlah rumah/hotel yang boleh saya beli dalam\n    satu giliran?",
    "6. Bagaimanakah cara untuk saya membeli sebuah hotel?",
    "7. Adakah saya diwajibkan untuk membeli 2 buah rumah\n    sebelum memulakan permainan?",
    "8. Apa yang berlaku sekiranya salah seorang dari pemain\n    berhenti di tanah yang telah digadaikan?",
    "9. Adakah saya perlu membayar sewa sekiranya pemilik\n    tanah berada ditanahnya?",
    "10. Saya telah melepasi Pusingan Immuniti dan berhenti\n      di tanah pemain lain tetapi pemain tersebut masih\n      tidak melepasi Pusingan Immuniti, adakah saya perlu\n      membayar sewa?",
    "11. Apakah yang berlaku jika ‘KAD X’ muncul sebelum saya\n      melemparkan dadu?",
    "12. Apakah yang berlaku jika ‘KAD X’ muncul semasa saya\n      sedang membayar sewa atau membeli rumah/hotel?",
    "13. Apa akan terjadi sekiranya 'Kad X' muncul pada giliran\n      saya tetapi saya masih berada di Pusingan Imuniti?",
     }},
    {TextId::FaqAnswer,
     {
    "\n    <size=35><color=black><i>You may buy houses/hotels before rolling the dice on your turn.</i></color></size>",
    "\n    <size=35><color=black><i>Yes, you will get privileges or penalties on any double roll.</i></color></size>",
    "\n    <size=35><color=black><i>Game ends when a player is declared bankrupt.</i></color></size>",
    "\n    <size=35><color=black><i>The winner is the player with the highest NET WORTH. (NET\n    WORTH is equivalent to total ‘cash in hand’ and ‘property values’\n    based on printed values on the board/card or Title Deed Card).</i></color></size>",
    "\n    <size=35><color=black><i>You can buy any number of houses, but each land is limited\n     to 4 houses or 1 hotel.</i></color></size>",
    "\n    <size=35><color=black><i>A total of 5 houses is equivalent to 1 hotel.</i></color></size>",
    "\n    <size=35><color=black><i>No, you can buy 1 or 2 or none at all.</i></color></size>",
    "\n    <size=35><color=black><i>Nothing happens.</i></color></size>",
    "\n    <size=35><color=black><i>No, it is considered as visiting.</i></color></size>",
    "\n      <size=35><color=black><i>Yes, you have to pay rent. Any privileges and penalties will\n       apply to you once you have passed the ‘START’ space.</i></color></size>",
    "\n      <size=35><color=black><i>You have to open it and follow its instruction. If the\n       instruction is “Go to Jail”, you go directly to jail and it is\n       the next player’s turn.</i></color></size>",
    "\n      <size=35><color=black><i>You have to complete any current transaction before you\n       open the ‘X CARD’.</i></color></size>",
    "\n      <size=35><color=black><i>Just open and close the card but ignore the action stated\n      in it.</i></color></size>",
     },
     {
    "\n    <size=35><color=black><i>Anda boleh membeli rumah/hotel sebelum melemparkan\n    dadu pada giliran anda.</i></color></size>",
    "\n    <size=35><color=black><i>Ya, anda akan dikenakan faedah atau penalti pada mana-mana\n    angka berkembar.</i></color></size>",
    "\n    <size=35><color=black><i>Permainan berakhir apabila seorang pemain diisytiharkan muflis</i></color></size>",
    "\n    <size=35><color=black><i>Pemenang adalah pemain yang mempunyai jumlah hartanah\n     yang tertinggi. (Jumlah hartanah termasuk ‘wang tunai ditangan’\n    dan ‘nilai harta’ berdasarkan nilai dicetak pada papan\n    permainan/kad ‘SURAT HAKMILIK’).</i></color></size>",
    "\n    <size=35><color=black><i>Anda boleh membeli sebarang jumlah buah rumah tetapi setiap\n    tanah dihadkan kepada 4 buah rumah atau 1 buah hotel.</i></color></size>",
    "\n    <size=35><color=black><i>5 buah rumah adalah bersamaan 1 buah hotel.</i></color></size>",
    "\n    <size=35><color=black><i>Tidak, anda boleh membeli sebuah rumah atau 2 buah rumah\n     atau tidak membeli langsung.</i></color></size>",
    "\n    <size=35><color=black><i>Tiada apa yang berlaku.</i></color></size>",
    "\n    <size=35><color=black><i>Tidak perlu, ianya dianggap sebagai satu lawatan.</i></color></size>",
    "\n      <size=35><color=black><i>Ya, anda perlu membayar sewa kepadanya. Sebarang faedah\n       dan penalti akan dikenakan sebaik sahaja anda melewati\n       petak ‘MULA’.</i></color></size>",
    "\n      <size=35><color=black><i>Anda perlu membukanya dan mengikuti arahannya. Sekiranya\n      arahan “Langsung ke penjara”, anda terus ke penjara dan\n      giliran pemain seterusnya.</i></color></size>",
    "\n      <size=35><color=black><i>Anda perlu menyelesaikan segala transaksi sebelum\n      membuka ‘KAD X’.</i></color></size>",
    "\n      <size=35><color=black><i>Sila buka dan tutup kad tersebut, serta abaikan tindakan\n       yang dipaparkan.</i></color></size>",
     }},
    {TextId::TutorialStep,
     {
    "Select a version of KOTARAN to play with.",
    "• This shows the value of the 'START' space\n• It changes every now and then.",
    "This button opens up the calculator for mortgaging and selling properties",
    "• When you stop at a land on the\n  board, refer the color of the land.\n\n• Tap the same color on the\n  color "
    "wheel\n\n• For now, press on any color\n  to proceed",
    "This section indicates the\ncurrent condition.\n\nAll costs and values will vary\naccording to the "
    "condition.\n\nCondition changes every\nnow and then.",
    "Cost to purchase the land.",
    "Cost to purchase a house.",
    "Cost to purchase a hotel.",
    "Rent payment\nto TitleDeed owner.",
    "Rent payment\nto House owner.",
    "Rent payment\nto Hotel owner",
    "Pressing this button will take you back to the color wheel.",
    "Tap here to replay the tutorial for the active screen, adjust settings and view extra rules.",
     },
     {
    "Pilih versi KOTARAN untuk bermain bersama.",
    "• Ini mempamerkan nilai petak 'MULA'\n• Ia bertukar dari semasa ke semasa.",
    "Butang ini membuka kalkulator untuk gadaian dan jualan hartanah",
    "• Bila anda berhenti atas sebuah\n  tanah di papan permainan, sila rujuk\n  kepada warna tanah tersebut.\n\n• "
    "Sentuh warna yang sama di roda\n  warna\n\n• Untuk sementara waktu, sila tekan\n  mana-mana warna.",
    "Bahagian ini menunjukkan\nkeadaan terkini.\n\nSegala kos dan nilai akan berubah\nmengikut keadaan "
    "tersebut.\n\nKeadaan akan berubah\ndari semasa ke semasa.",
    "Kos untuk membeli tanah ini.",
    "Kos untuk membeli sebuah rumah.",
    "Kos untuk membeli sebuah hotel.",
    "Bayaran sewa kepada\npemegang Surat Hakmilik ",
    "Bayaran sewa\nkepada pemilik Rumah",
    "Bayaran sewa\nkepada pemilik Hotel",
    "Butang ini akan membawa anda balik ke roda warna apabila ditekan.",
    "Tekan sini untuk ulang balik tutorial pada skrin yang aktif, mengubah tetapan dan lihat peraturan selanjutnya.",
     }},
    {TextId::CalcGuide,
     {
    "Tap to select the city you want to do transaction on at the top bar",
    "Choose if you want to mortgage the land and/or sell a house/hotel",
    "If you wish to remove a property from the calculator, simply press the property",
    "To mortgage/sell other properties, tap on this button to proceed",
    "Once you are finished mortgaging/selling, check your total and press this button to stop calculation and exit",
     },
     {
    "Pilih dari bar atas, bandar yang anda ingin lakukan transaksi dengan.",
    "Pilih sama ada anda ingin gadaikan tanah atau/dan jual rumah/hotel.",
    "Jika anda ingin keluarkan hartanah dari kalkulator, tekan hartanah tersebut.",
    "Untuk menggadai/jual hartanah lain, tekan butang 'SETERUS'.",
    "Apabila anda tamat gadai/jual, semak jumlah anda dan tekan 'KELUAR' untuk hentikan pengiraan.",
     }},
    {TextId::CalcPanel,
     {
    "Calculator is <color=\"lime\">active</color>\n\nSelect your next\ntransaction",
    "Remove?",
    "MORTGAGE LAND",
    "SELL HOUSE / HOTEL",
    "CALCULATOR (RM)",
    "NEXT",
    "EXIT",
    "Total = <size=25>RM</size> 0",
     },
     {
    "Kalkulator <color=\"lime\">aktif</color>\n\nPilih transaksi anda\nseterusnya",
    "Keluarkan?",
    "GADAI TANAH",
    "JUAL RUMAH / HOTEL",
    "KALKULATOR (RM)",
    "SETERUS",
    "KELUAR",
    "Jumlah = <size=25>RM</size> 0",
     }},
    {TextId::XCardAction,
     {
    "You went exploring. Go forward to the nearest unowned land.",
    "Big Bully! Choose a victim. The victim surrenders either a title deed card without houses/hotel OR a house.",
    "Teleportation zone! Exchange your token position with any player (except the player in jail).",
    "It is your birthday! Every player gives RM100 to you.",
    "Oh no! Your properties are hit by a landslide. Remove any 2 houses and give back to the bank.",
    "You inherited 2 family houses. Take 2 houses from the bank and place on any of your land.",
    "You got into an accident, receive an insurance claim of RM800 from the bank.",
    "Lucky Draw! With your eyes closed, pick one piece of money note from any player.",
    "Money comes! Every player place RM200 in the middle of the board and whoever stopover first exactly on "
    "\u2018START\u2019 space will take all.",
    "Your properties are under renovation. No rental fees are to be collected until your next turn.",
    "You organised an Open House. Give RM100 to each player as a door gift.",
    "You are caught speeding. Fine RM200.",
    "You have been hospitalized, you miss your turn.",
    "You control the game! Throw the dice for the next player.",
    "Pick a player to exchange a \"Title Deed\" with. Both players make their own choice.",
    "Aha! You\u2019re caught bribing, go to jail.",
    "This is crazy! Give your next rental collection to the next player.",
    "Nothing happened. Just kidding!",
     },
     {
    "Anda sedang mengembara, gerak ke hadapan ke tanah yang belum dimiliki.",
    "Pembuli! Pilih seorang mangsa. Mangsa perlu menyerahkan sama ada kad SURAT HAKMILIK tanpa rumah/hotel ATAU "
    "sebuah rumah.",
    "Zon teleportasi! Tukar kedudukan token anda dengan mana-mana pemain kecuali pemain yang berada di dalam "
    "penjara.",
    "Hari jadi anda! Setiap pemain memberi anda RM100.",
    "Oh tidak! Hartanah anda dilanda tanah runtuh. Alihkan mana-mana 2 buah rumah anda dan serahkan kepada bank.",
    "Anda mewarisi 2 buah rumah pusaka. Ambil 2 buah rumah dari bank dan letak dimana-mana tanah yang anda "
    "miliki.",
    "Menerima tuntutan insurans sebanyak RM800 daripada Bank kerana kemalangan",
    "Cabutan bertuah! Dengan mata tertutup, pilih sehelai nota wang dari mana-mana pemain.",
    "Rezeki! Setiap pemain meletakkan RM200 di atas papan permainan dan sesiapa mendarat di petak \u2018MULA\u2019 "
    "akan mendapat keseluruhan wang.",
    "Hartanah anda sedang diubah suai. Tiada sebarang kutipan sewa sehingga giliran anda yang seterusnya.",
    "Anda menganjurkan Rumah Terbuka, beri RM100 kepada setiap pemain sebagai cenderahati.",
    "Denda RM200 kerana memandu melebihi had laju.",
    "Anda telah dimasukkan ke hospital, anda terlepas giliran anda.",
    "Anda sedang mengawal permainan! Lemparkan dadu untuk pemain seterusnya.",
    "Pilih seorang pemain untuk bertukar \"Surat Hakmilik\" dengannya. Kedua-dua pemain boleh membuat pilihan "
    "masing-masing.",
    "Aha! Anda ditangkap kerana memberi rasuah, langsung ke penjara.",
    "Ini gila! Beri kutipan sewa anda seterusnya kepada pemain seterusnya.",
    "Tiada apa-apa berlaku. Bergurau saja!",
     }},
    {TextId::XCardReminder,
     {
    "When an 'X CARD' pops up, the current player opens it and follow its instructions only AFTER player "
    "completes any current transaction",
    "When an 'X CARD' pops up before the current player rolls the dice, player needs to first open it and "
    "follow its instruction (player misses ONE turn if the instruction is \"Go to jail\")",
     },
     {
    "Apabila 'Kad X' muncul pada giliran pemain semasa, pemain tersebut perlu membukanya dan mengikuti arahan "
    "SELEPAS dia menyelesaikan segala transaksi",
    "Apabila 'Kad X' muncul sebelum giliran pemain semasa melemparkan dadu, pemain perlu membukanya dan "
    "mengikuti arahan (Pemain terlepas SATU giliran jika arahan adalah \"Langsung ke penjara\").",
     }},
    {TextId::DeedStand,
     {
    "LAND COST",
    "HOUSE COST",
    "HOTEL COST",
    "(RM)  RENT",
     },
     {
    "KOS TANAH",
    "KOS RUMAH",
    "KOS HOTEL",
    "(RM)  SEWA",
     }},
    {TextId::DeedHeader,
     {
    "UTILITY VALUE",
    "PLANTATION VALUE",
    "INDUSTRY VALUE",
    "PARK VALUE",
    "TRANSPORT HUB VALUE",
    "GATEWAY VALUE",
     },
     {
    "NILAI KEMUDAHAN",
    "NILAI LADANG",
    "NILAI INDUSTRI",
    "NILAI TAMAN",
    "NILAI HAB TRANSPORT",
    "NILAI PINTU MASUK",
     }},
    {TextId::DeedTownNames,
     {
    "UTILITIES - Water Supply \u2022 Electricity Supply",
    "PLANTATIONS - Rubber \u2022 Pineapple \u2022 Oil Palm \u2022 Coconut",
    "\u2022\tAutomobile\t\t\t\u2022\tBiotechnology\n\u2022\tPharmaceutical\t\t\u2022\tTelecommunication",
    "\u2022\tMangrove Park\t\t\u2022\tNational Park\n\u2022\tGeopark\t\t\t\t\t\u2022\tMarine Park",
    "\u2022\tTBS\t\t\t\u2022\tKL Sentral\n\u2022\tKLIA\t\t\u2022\tPudu Sentral",
    "\u2022\tFerry\t\t\t\t\u2022\tAirport\n\u2022\tBridge\t\t\t\t\u2022\tHarbour",
     },
     {
    "KEMUDAHAN - Bekalan Air \u2022 Bekalan Elektrik",
    "LADANG - Getah \u2022 Nenas \u2022 Kelapa Sawit \u2022 Kelapa",
    "\u2022\tAutomobil\t\t\t\t\u2022\tBioteknologi\n\u2022\tFarmaseutikal\t\t\u2022\tTelekomunikasi",
    "\u2022\tMangrove Park\t\t\u2022\tNational Park\n\u2022\tGeopark\t\t\t\t\t\u2022\tMarine Park",
    "\u2022\tTBS\t\t\t\u2022\tKL Sentral\n\u2022\tKLIA\t\t\u2022\tPudu Sentral",
    "\u2022\tFeri\t\t\t\t\t\u2022\tLapangan Terbang\n\u2022\tJambatan\t\t\u2022\tPelabuhan",
     }},
    {TextId::DeedLoan,
     {
    "MORTGAGE",
    "INTEREST",
     },
     {
    "GADAIAN",
    "FAEDAH",
     }},
    {TextId::DeedSubtitle,
     {
    "INDUSTRIES",
    "PARKS",
    "TRANSPORT HUBS",
    "GATEWAY",
     },
     {
    "INDUSTRI",
    "TAMAN",
    "HAB PENGANGKUTAN",
    "PINTU MASUK",
     }},
    };
}
