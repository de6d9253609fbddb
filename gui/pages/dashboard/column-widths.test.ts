// @vitest-environment node
import { describe, expect, it } from "vitest";
import { CENTRE_MIN_WIDTH, COLUMN_HANDLE_WIDTH, fitRightColumn, PROMPT_FIELD_MIN_WIDTH } from "./column-widths";

describe("fitRightColumn", () => {
  // The dashboard's row: the window less the sidebar (260 px) and its handle (4 px).
  const row = (windowWidth: number, sidebar = 260) => windowWidth - sidebar - 4;

  it.each([
    ["the default width in a large window", 290, row(1366), 290, 500],
    ["dragged 400 px wider in a large window", 690, row(1366), 500, 500],
    ["dragged narrower than its minimum", 50, row(1366), 200, 500],
    ["dragged 400 px wider at 1000 px", 690, row(1000), 446, 446],
    ["dragged 400 px wider at 900 px", 690, row(900), 346, 346],
    ["the widest kept width read back at 900 px", 500, row(900), 346, 346],
    ["the default width at 900 px with the widest sidebar", 290, row(900, 400), 206, 206],
    ["a row too narrow for both minimums", 290, 300, 200, 200],
    ["a row not measured yet", 690, undefined, 500, 500],
    ["a row measured as empty (not drawn)", 450, 0, 450, 500],
    ["an unreadable kept width", Number.NaN, row(1366), 290, 500],
  ])("%s", (_why, wanted, rowWidth, width, max) => {
    expect(fitRightColumn(wanted, rowWidth)).toEqual({ width, max });
  });

  it("leaves the centre column its minimum, which has room for the prompt field", () => {
    for (const windowWidth of [900, 1000, 1280, 1366, 1440, 1920]) {
      for (const sidebar of [180, 260, 400]) {
        const { width } = fitRightColumn(10_000, row(windowWidth, sidebar));
        expect(row(windowWidth, sidebar) - COLUMN_HANDLE_WIDTH - width).toBeGreaterThanOrEqual(CENTRE_MIN_WIDTH);
      }
    }
    expect(CENTRE_MIN_WIDTH).toBeGreaterThanOrEqual(Math.max(240, PROMPT_FIELD_MIN_WIDTH));
  });
});
