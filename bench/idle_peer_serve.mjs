// Serves the built page on 127.0.0.1 with the desktop fake answering the sample team, for
// Debian's Chromium in --app mode beside the real window (window_bench.sh). Like the real
// window, the page is pushed an update every 2 s: the server writes the stand-in world's
// update at that moment to /update.json, and the page fetches it and hands its text to the
// listeners as the native side does. With "blank", it serves a blank dark page instead,
// which fetches the same updates and only reads them (the peer's floor); the blank window on
// our own engine reads the same file (<scratch folder>/page/update.json).
// Prints the address, then serves until stopped.
//   node bench/idle_peer_serve.mjs <built page folder> <scratch folder> [blank]
import { cpSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { GUI_DIR, mockBridgeScript, startStaticServer } from "../gui/e2e/harness.mjs";
import { standInFeed } from "../gui/e2e/stand-in-updates.mjs";

const PUSH_PERIOD_MS = 2000;

const [built, scratch, mode] = process.argv.slice(2);
const root = join(scratch, "page");
cpSync(built, root, { recursive: true });
const sample = JSON.parse(readFileSync(join(GUI_DIR, "e2e", "fixtures", "sample-team.json"), "utf8"));

const feed = standInFeed();
const update = join(root, "update.json");
const writeUpdate = () => {
  writeFileSync(`${update}.new`, feed.at(Date.now()));
  renameSync(`${update}.new`, update);
};
writeUpdate();
setInterval(writeUpdate, PUSH_PERIOD_MS);
process.on("SIGTERM", () => {
  feed.close();
  process.exit(0);
});

function pushUpdates(period) {
  setInterval(async () => {
    try {
      const answer = await fetch("/update.json", { cache: "no-store" });
      window.__ZELK_MOCK__.emitText("zelk-update", await answer.text());
    } catch {
      // the next push comes in one period
    }
  }, period);
}
function readUpdates(period) {
  setInterval(async () => {
    try {
      const answer = await fetch("/update.json", { cache: "no-store" });
      JSON.parse(await answer.text());
    } catch {
      // the next push comes in one period
    }
  }, period);
}
const index = join(root, "index.html");
if (mode === "blank") {
  writeFileSync(join(root, "blank.js"), `(${readUpdates.toString()})(${PUSH_PERIOD_MS});`);
  writeFileSync(
    index,
    '<!doctype html><html><head><style>html,body{margin:0;height:100%;background:#0b0b0a}</style><script src="/blank.js"></script></head><body></body></html>',
  );
} else {
  writeFileSync(join(root, "desktop-fake.js"), `${mockBridgeScript(sample)}\n(${pushUpdates.toString()})(${PUSH_PERIOD_MS});`);
  writeFileSync(index, readFileSync(index, "utf8").replace("<head>", '<head><script src="/desktop-fake.js"></script>'));
}
const server = await startStaticServer(root);
console.log(server.url);
