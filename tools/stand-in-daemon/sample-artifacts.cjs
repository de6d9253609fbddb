"use strict";
// The files behind the sample project's shipped deliverables, written into the session's
// artifacts folder when the stand-in shows the sample team, so the deliverable viewer reads
// real files. An existing file is never overwritten.

const fs = require("node:fs");
const path = require("node:path");

const SAMPLE_ARTIFACTS = {
  "artifacts/brand-kit.md": [
    "# Kiln & Co. brand kit",
    "",
    "Warm clay tones, hand-drawn marks and **plain language**. Photos over illustrations until the owner decides otherwise.",
    "",
    "## Palette",
    "| Name | Hex | Use |",
    "|---|---|---|",
    "| Terracotta | `#C8643B` | Buttons and links |",
    "| Bone | `#F4EDE4` | Page background |",
    "| Charcoal | `#2B2A28` | Body text |",
    "",
    "## Voice",
    "- Short sentences, *warm* and specific",
    "- Name the maker and the clay",
    '• Never pushy: no countdowns, no "only 2 left"',
    "",
    "## Checklist before a page ships",
    "1. Logo on Bone, never on Terracotta",
    "2. Product photo first, text second",
    "3. Price in the shop's currency",
    "",
    "> Every mug is made by hand; the page should feel that way too.",
    "",
    "### Notes from review",
    "Ada flagged one pasted line from an old template; it stays here as text: <script>alert('kiln')</script> <img src=x onerror=alert(1)> \u202Eesrever\u202C",
    "",
  ].join("\n"),
  "artifacts/research/competitor-prices.md": [
    "# Competitor mug prices",
    "",
    "Five shops selling handmade stoneware mugs, checked this morning.",
    "",
    "| Shop | Mug | Price | Source |",
    "|---|---|---|---|",
    "| Clayworks | 350 ml stoneware | 32.00 | shop page |",
    "| Hearth Pottery | Speckled mug | 28.00 | shop page |",
    "| Studio Nord | Espresso cup || missing |",
    "| Maple Kiln | Large mug | 36.50 | shop page |",
    "| The Wheel | Glazed mug | 24.00 | missing |",
    "",
    "## Findings",
    "- The median price is **32.00**",
    "- Two of the five prices have no source yet",
    "",
    "> Prices exclude shipping.",
    "",
  ].join("\r\n"),
  "artifacts/ci/pipeline.yml": [
    "name: ci",
    "on: [push]",
    "jobs:",
    "  test:",
    "    runs-on: ubuntu-latest",
    "    steps:",
    "      - run: npm ci",
    "      - run: npm test",
    "",
  ].join("\n"),
};

function writeSampleArtifacts(sessionDir) {
  if (!fs.existsSync(sessionDir)) return;
  for (const [relative, content] of Object.entries(SAMPLE_ARTIFACTS)) {
    const file = path.join(sessionDir, relative);
    try {
      fs.mkdirSync(path.dirname(file), { recursive: true });
      fs.writeFileSync(file, content, { flag: "wx" });
    } catch {
      // Already there, or the folder is not writable: the viewer shows what it can read.
    }
  }
}

module.exports = { SAMPLE_ARTIFACTS, writeSampleArtifacts };
