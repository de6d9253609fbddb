// Serves the built page on 127.0.0.1 with the desktop fake answering the sample team, for
// Debian's Chromium in --app mode beside the real window (idle_peer_bench.sh). Prints the
// address, then serves until stopped.
//   node bench/idle_peer_serve.mjs <built page folder> <scratch folder>
import { cpSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { GUI_DIR, mockBridgeScript, startStaticServer } from "../gui/e2e/harness.mjs";

const [built, scratch] = process.argv.slice(2);
const root = join(scratch, "page");
cpSync(built, root, { recursive: true });
const sample = JSON.parse(readFileSync(join(GUI_DIR, "e2e", "fixtures", "sample-team.json"), "utf8"));
writeFileSync(join(root, "desktop-fake.js"), mockBridgeScript(sample));
const index = join(root, "index.html");
writeFileSync(index, readFileSync(index, "utf8").replace("<head>", '<head><script src="/desktop-fake.js"></script>'));
const server = await startStaticServer(root);
console.log(server.url);
