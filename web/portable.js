//# allFunctionsCalledOnLoad
// What the portable layer says, for the page: the piece's files and folders, the codes the
// program and the page exchange, and its rules (which of the player's files the piece takes,
// which language codes there are, the subtitles' language for a locale), asked of its small
// module rules.js. The page keeps no copy of any of them.
'use strict';

const Rules = (function () {
  const made = globalThis.PORONEKA_RULES;

  // A module of the rules (`file`, whose factory is self[factory]), loaded when first asked.
  const modules = new Map();
  function loadModule(file = 'rules.js', factory = 'PoronekaRules') {
    if (!modules.has(file)) {
      const loading = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = file;
        script.onload = () => self[factory]().then(resolve, reject);
        script.onerror = () => reject(new Error(file + ' could not be loaded'));
        document.head.appendChild(script);
      });
      modules.set(file, loading);
      loading.catch(() => modules.delete(file));
    }
    return modules.get(file);
  }

  // A call of one of the module's functions with texts, bytes (a Uint8Array) and numbers; gives
  // the text or number it answers.
  function ask(r, name, ...args) {
    const texts = [];
    const made = args.map((t) => {
      if (typeof t === 'number') return t;
      if (t instanceof Uint8Array) {
        const p = r._malloc(Math.max(1, t.length));
        r.HEAPU8.set(t, p);
        texts.push(p);
        return p;
      }
      const n = r.lengthBytesUTF8(t) + 1;
      const p = r._malloc(n);
      r.stringToUTF8(t, p, n);
      texts.push(p);
      return p;
    });
    const q = r['_' + name](...made);
    for (const p of texts) r._free(p);
    return q;
  }
  function askText(r, name, ...args) {
    const q = ask(r, name, ...args);
    const answer = q ? r.UTF8ToString(q) : '';
    if (q) r._free(q);
    return answer;
  }

  // The rules that need the module, once it is in: {languages, subtitlesForLocale}.
  let asked = null;
  function load() {
    if (!asked) {
      asked = loadModule().then((r) => ({
        // The languages to offer of `codes`, in the program's order, each named in itself
        // ("Deutsch", "中文（简体）"): [{code, name}]; codes no file may carry are left out.
        languages: (codes) => askText(r, 'pn_languages', codes.join('\n')).split('\n').filter((l) => l)
          .map((l) => { const [code, name] = l.split('\t'); return {code, name}; }),
        subtitlesForLocale: (locales, codes) => askText(r, 'pn_subtitles_for_locale', locales.join('\n'), codes.join('\n')),
        module: r,
      }));
      asked.catch(() => { asked = null; });
    }
    return asked;
  }

  // What of an own file at `place` is kept, given its first bytes (a Uint8Array): [[offset,
  // end], ...], from the module keeps.js, fetched when first asked.
  async function ownKeeps(place, head, size) {
    const r = await loadModule('keeps.js', 'PoronekaKeeps');
    return askText(r, 'pn_own_keeps', place, head, head.length, size).split('\n').filter((l) => l)
      .map((l) => l.split('\t').map(Number));
  }

  // A verdict per file: {file, name, verdict: 'taken' | 'ignored' | 'large' | 'twin', place, extra}.
  async function judge(files, fromFolder) {
    const r = (await load()).module;
    const name = (f) => (fromFolder && f.webkitRelativePath) || f.name;
    const listing = files.map((f) => name(f).replace(/[\t\n]/g, ' ') + '\t' + f.size).join('\n');
    const lines = askText(r, 'pn_judge', listing, fromFolder ? 1 : 0).split('\n');
    return files.map((file, i) => {
      const [verdict, place, extra] = (lines[i] || 'ignored').split('\t');
      return {file, name: name(file), verdict, place, extra};
    });
  }

  // The twins the rule found, a pair per place: [[name, other name]].
  function twinPairs(verdicts) {
    const pairs = new Map();
    for (const v of verdicts)
      if (v.verdict === 'twin' && !pairs.has(v.place)) pairs.set(v.place, [v.name, v.extra]);
    return Array.from(pairs.values());
  }

  // The subtitles of a language, as a path in the piece's folder ("lang/en.po"), and the
  // language of such a path ("" for any other).
  const Files = Object.assign({}, made.Files, {
    subtitlesOf: (code) => made.Files.SubtitlesFolder + '/' + code + '.po',
    languageOfPlace(place) {
      const folder = made.Files.SubtitlesFolder + '/';
      return place.startsWith(folder) && place.endsWith('.po') ? place.slice(folder.length, -3) : '';
    },
  });
  // A box's kind by its code: 'message', 'confirmation', 'error'.
  const BoxName = {};
  for (const [name, code] of Object.entries(made.Box)) BoxName[code] = name.toLowerCase();

  return Object.assign({}, made, {Files, BoxName, load, judge, ownKeeps, twinPairs});
})();
if (typeof module === 'object') module.exports = Rules;
