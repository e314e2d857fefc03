// The page's pure modules under node: the constants the build makes from the portable layer
// (page-rules.js) taken from a built site where there is one, else a stand-in of the same
// shape, then the module itself.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const web = path.join(__dirname, '..', '..', 'web');
const built = process.env.PORONEKA_SITE && path.resolve(process.env.PORONEKA_SITE, 'page-rules.js');
if (built && fs.existsSync(built)) require(built);
else globalThis.PORONEKA_RULES = {
  Files: {Folder: '/p', RecordFolder: '/p/dat', Record: '/p/dat/my.dat', RecordName: 'my.dat', SubtitlesFolder: 'lang',
    Shipped: [], Folders: [], InBrief: ''},
  Event: {Click: 1, Close: 2, Answer: 3, Import: 4, Export: 5, Refused: 6, Twins: 7},
  Control: {Picture: 1, Button: 2}, Box: {Message: 0, Confirmation: 1, Error: 2}, Result: {Cancel: 2}, Messages: {},
};

const page = (name) => require(path.join(web, name));
module.exports = {page, web};
