//# allFunctionsCalledOnLoad
// The subtitles' choice on the start screen: None and every language there is, shipped and
// the player's own, at the player's last choice, else at the browser's language.
'use strict';

const Subtitles = (function () {
  const ChoiceKey = 'poroneka-subtitles';
  let language = '';  // the language of the play's subtitles, '' for none

  // The web's tag for a translation's language code: "pt_BR" is pt-BR, "sr@latin" is sr.
  function languageTag(code) { return code.replace('_', '-').replace(/@.*/, ''); }

  // The language the choice starts at: the kept one where it is still there, else None for a
  // page in the piece's own Japanese (its reader needs no translation), else the one the rules
  // give for the browser's languages.
  function initial(languages, kept, browserLanguages, forLocale) {
    if (kept !== null) return languages.includes(kept) ? kept : '';
    if (browserLanguages[0] === 'ja') return '';
    return forLocale(browserLanguages, languages);
  }

  function kept() {
    try { return localStorage.getItem(ChoiceKey); } catch (e) { return null; }
  }
  function keep(code) {
    try { localStorage.setItem(ChoiceKey, code); } catch (e) { /* not kept */ }
  }

  // Fills the choice with the languages of `codes` the rules take, in the program's order and
  // by the program's names for them.
  function offer(codes, rules) {
    const offered = rules.languages(Array.from(new Set(codes)));
    const languages = offered.map((l) => l.code);
    const select = $('subtitles');
    const before = select.value;
    select.replaceChildren(new Option(Page.texts.subtitlesNone, ''));
    for (const {code, name} of offered) {
      const o = new Option(name, code);
      o.lang = languageTag(code);
      select.add(o);
    }
    // The page's language (chosen by the browser's languages, as the program's messages are),
    // then the browser's languages.
    const browser = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    let wanted = initial(languages, kept(), [document.documentElement.lang].concat(Array.from(browser)), rules.subtitlesForLocale);
    if (!languages.includes(wanted)) wanted = languages.includes(before) ? before : '';
    select.value = wanted;
    return wanted;
  }

  function wire() {
    $('subtitles').addEventListener('change', () => keep($('subtitles').value));
  }

  // The play's subtitles: the choice made (every language offered is one the rules take).
  function choose() {
    language = $('subtitles').value;
    return language;
  }

  return {languageTag, initial, offer, wire, choose, get language() { return language; }};
})();
if (typeof module === 'object') module.exports = Subtitles;
