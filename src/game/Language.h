#pragma once
// The two languages of every text the app shows.

enum class Language { Eng, BM };
