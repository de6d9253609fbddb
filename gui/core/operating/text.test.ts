// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  connectedSources,
  count,
  doneLine,
  eventBody,
  firstPersonSummary,
  isFillerLine,
  mentionNames,
  plainText,
  softenTerms,
  taskPhrase,
  waitTerms,
} from "./text";

describe("wording", () => {
  it.each([
    [
      "soften",
      softenTerms,
      "Provider unavailable; runtime  heartbeat and  wake packet, runtimes waiting_on_provider",
      "model access is not ready; agent check-in and startup note, agents waiting for model access",
    ],
    ["soften keeps heartbeats", softenTerms, "heartbeats", "heartbeats"],
    ["plain quotes", plainText, "\u201CShip it\u201D, he said \u2018now\u2019", "Ship it, he said 'now'"],
    [
      "wait terms",
      waitTerms,
      "Blockers: blocked by a blocker; unblock soon; unblocked",
      "waits: waiting by a wait; next reply soon; unblocked",
    ],
    ["absent text", softenTerms, undefined, ""],
    // A daemon's member of another type, where a text was expected.
    ["a number for text", plainText, 7, ""],
    ["a flag for a task's summary", taskPhrase, true, ""],
    ["an object for a wait", waitTerms, { text: "x" }, ""],
  ])("%s", (_name, fn, input, expected) => {
    expect((fn as (t: string | undefined) => string)(input as string | undefined)).toBe(expected);
  });

  it.each([
    ["task_define-launch-plan and assign owners", "defining launch plan and assigning owners"],
    ["Finished the deck.", "finished the deck"],
    ["finish the deck..", "finishing the deck"],
    ["Shipping notes", "shipping notes"],
    ["ship v2 and reviewed docs and review copy", "shipping v2 and reviewed docs and reviewing copy"],
    ["Wire-up staging", "wiring up staging"],
    ["multitask_x stays", "multitask x stays"],
    ["review and assigned work", "reviewing and assigned work"],
  ])("taskPhrase(%j) = %j", (input, expected) => {
    expect(taskPhrase(input)).toBe(expected);
  });

  it("counts with plurals", () => {
    expect([count(1, "handoff"), count(2, "handoff"), count(0, "reply", "replies"), count(1, "reply", "replies")]).toEqual([
      "1 handoff",
      "2 handoffs",
      "0 replies",
      "1 reply",
    ]);
  });
});

describe("names with pattern characters", () => {
  const names = ["C++ Lead", "Ana (PM)", "J.R.", "$Cash"];

  it("mentions every name at a start or after a space, keeping other text", () => {
    expect(mentionNames("C++ Lead, please check. Ana (PM) , J.R., and JxR., $Cash,", names)).toBe(
      "@C++ Lead, please check. @Ana (PM), @J.R., and JxR., @$Cash,",
    );
  });

  it("rewrites first-person starts for such a name", () => {
    expect(firstPersonSummary({ actor_name: "C++ Lead", summary: "C++ Lead handed work to Bo: the API" })).toBe(
      "I handed this to Bo: the API",
    );
    expect(firstPersonSummary({ actor_name: "C++ Lead", summary: "C++ Lead filed a receipt :  done" })).toBe("I filed a receipt: done");
    expect(firstPersonSummary({ actor_name: "C.. Lead", summary: "Cxx Lead assigned Bo" })).toBe("Cxx Lead assigned Bo");
    expect(firstPersonSummary({ actor_name: "Ada", summary: "ada assigned Bo" })).toBe("ada assigned Bo");
    expect(firstPersonSummary({ actor_name: "Ada", summary: "Ada to review the plan" })).toBe("To review the plan");
  });

  it("turns a finished line into a done line", () => {
    expect(doneLine("C++ Lead finished task_write-docs. @Bo, over to you", "C++ Lead")).toBe(
      "I'm done with writing docs. @Bo, over to you",
    );
    expect(doneLine("Ada finished it", "Ada")).toBe("Ada finished it");
    expect(doneLine("Ada finished x. @Bo,", undefined)).toBe("Ada finished x. @Bo,");
  });

  it("takes the event body after the first colon and mentions the targets", () => {
    expect(eventBody({ summary: "Ada flagged: C++ Lead, the build is blocked: waiting" }, ["C++ Lead"])).toBe(
      "@C++ Lead, the build is waiting: waiting",
    );
  });
});

// A name too long for any pattern (a 1 MB name from the daemon) is still matched as text.
describe("names of any length", () => {
  const huge = "Q".repeat(1 << 20);
  it.each([
    ["mention", () => mentionNames(`${huge} , look`, [huge]), `@${huge}, look`],
    ["mention ignoring case", () => mentionNames(`${huge.toLowerCase()}, look`, [huge]), `@${huge}, look`],
    ["no mention inside a word", () => mentionNames(`x${huge}, look`, [huge]), `x${huge}, look`],
    ["first person", () => firstPersonSummary({ actor_name: huge, summary: `${huge} assigned Bo` }), "I assigned Bo"],
    ["done line", () => doneLine(`${huge} finished x. @Bo, next`, huge), "I'm done with x. @Bo, next"],
    ["no done line for another name", () => doneLine("Ada finished x. @Bo,", huge), "Ada finished x. @Bo,"],
  ])("%s", (_name, run, expected) => {
    expect(run()).toBe(expected);
  });

  it("mentions every place a name stands, in any case", () => {
    expect(mentionNames("ana (pm), then ANA (PM),Ana (PM)x, Ana (PM)", ["Ana (PM)"])).toBe("@Ana (PM), then @Ana (PM),Ana (PM)x, Ana (PM)");
  });
});

// One rule for the narration and the feeds (isPlaceholderLine is the same function).
describe("isFillerLine", () => {
  it.each([
    ["Known from supplied context.", true],
    ["**Not yet known**", true],
    ["Ada: **Next action.**", true],
    ["Ada: I handed this to Bob: next action.", true],
    ["Ada (C++): not yet known", true],
    ["  Not yet   known ", true],
    ["Deliverable now.", true],
    ["\u201CDeliverable now\u201D", false],
    ["Known from supplied context, and more", false],
    ["I handed this to Bo: Deliverable now", true],
    ["Receipt: Next action:", true],
    ["Status: next action", true],
    ["Known from supplied context output: artifacts/plan.md", true],
    ["Deliverable now. Output: artifacts/x.md", true],
    ["Next action: ship the deck", false],
    // Up to three openings are taken off, each ending in a colon.
    ["Ada: Handoff: Status: not yet known", true],
    ["Ada: Bo: Cy: Di: not yet known", false],
    ["Ada:Status: not yet known", false],
    ["Shipped the launch plan", false],
    ["", false],
  ])("%j → %s", (text, filler) => {
    expect(isFillerLine(text)).toBe(filler);
  });
});

describe("connectedSources", () => {
  it("names, dedupes ignoring case and keeps five", () => {
    expect(
      connectedSources(
        [{ harness: "Claude" }, { harness: "ChatGPT" }, { harness: "" }, { harness: "claude code" }, { harness: "Claude" }],
        ["openai", "Gemini", "grok-2", "Cursor", "Llama"],
      ),
    ).toEqual(["Claude", "OpenAI", "Gemini", "Grok", "Cursor"]);
  });
});
