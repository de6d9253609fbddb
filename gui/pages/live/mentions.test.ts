// @vitest-environment node
import { describe, expect, it } from "vitest";
import { mentionNamesOf, splitMentions } from "./mentions";

const names = mentionNamesOf([{ name: "Ava Chen" }, { name: "Theo" }, { name: " " }, { name: "Jo.*(" }]);
const bold = (text: string) =>
  splitMentions(text, names)
    .filter((p) => p.mention)
    .map((p) => p.text);

describe("splitMentions", () => {
  it.each([
    ["the first word of a name", "@Ava, can you check?", ["@Ava"]],
    ["the same word in lower case stays plain", "@ava, can you check?", []],
    ["a one-word full name", "thanks @Theo!", ["@Theo"]],
    ["a longer word is another word", "@Avalon and @Theodore", []],
    ["an unknown mention", "@team please", []],
    ["several", "@Ava and @Theo, then @ava", ["@Ava", "@Theo"]],
    ["pattern characters in a name are only text", "@Jo and @J", []],
  ])("%s", (_why, text, mentions) => {
    expect(bold(text)).toEqual(mentions);
  });

  it("keeps every character, in order", () => {
    const text = "Hi @Ava, meet @Theo. <b>x</b> @nobody";
    expect(
      splitMentions(text, names)
        .map((p) => p.text)
        .join(""),
    ).toBe(text);
    expect(splitMentions("", names)).toEqual([]);
  });
});
