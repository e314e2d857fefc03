/*
 * Holds the story's lines as constants that the ending tests compare with the texts of the boxes,
 * in full and in order, so a changed mark or dot in one fails them.
 */
#pragma once
// The lines the story shows, as the player reads them.

namespace line {
inline constexpr const char* OzoraLonely = "大空「寂しい」";
inline constexpr const char* OzoraDontKnow = "大空「わからない」";
inline constexpr const char* AgehaNotLonely = "アゲハ「寂しくさせてないわ」";
inline constexpr const char* OzoraWantHome = "大空「どうしてみんな嫌な人ばっかりなんだ、どこかに帰りたい」";
inline constexpr const char* AgehaHatesWeak = "アゲハ「弱い人は嫌い」";
inline constexpr const char* OzoraNotVillain = "大空「僕を悪人扱いしないで」";
inline constexpr const char* AgehaTragicHero = "アゲハ「悲劇の主人公ぶって、相手を悪人扱いしてるのはアナタよ」";
inline constexpr const char* OzoraGoAway = "大空「気持ち悪い、話したくない、あっちいってくれ」";
inline constexpr const char* AgehaCruel = "アゲハ「ひどいよ････」";
// The left ending shows Ozora's line before Ageha's; the right ending shows Ageha's first.
inline constexpr const char* OzoraLeftEnding = "大空「優しさと大きな宇宙に包まれた!!」";
inline constexpr const char* AgehaLeftEnding = "アゲハ「悲しみと環境を理解した!!」";
inline constexpr const char* AgehaLonely = "アゲハ「寂しい」";
inline constexpr const char* AgehaEmpty = "アゲハ「虚しい」";
inline constexpr const char* OzoraAllies = "大空「君には味方がたくさんいるだろう」";
inline constexpr const char* AgehaWhy = "アゲハ「どうしてそうなるの？」";
inline constexpr const char* AgehaLie = "アゲハ「うそ」";
inline constexpr const char* AgehaAgain = "アゲハ「またそれだわ････」";
inline constexpr const char* AgehaFun = "アゲハ「楽しいね」";
inline constexpr const char* OzoraGoodForYou = "大空「あっそ、よかったね」";
inline constexpr const char* AgehaRightEnding = "アゲハ「弱く生きたくない、いつも楽しくありたい」";
inline constexpr const char* OzoraRightEnding = "大空「君はいつも楽しくていいな、僕がいなくても大丈夫だよ」";
// Expected when the play being closed brings the saved count to 10 or more, as with 10, 11 and 13;
// a first play, saved as 1, closes with ClosingMystery.
inline constexpr const char* ClosingSolved = "解読できた。";
inline constexpr const char* ClosingMystery = "不思議不思議";
}  // namespace line
