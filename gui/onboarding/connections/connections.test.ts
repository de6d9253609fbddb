// @vitest-environment node
import { describe, expect, it } from "vitest";
import { connectionsOf, connectionsReducer, initialConnectionsState, type ConnectionsAction } from "./connections";

function run(actions: ConnectionsAction[]) {
  return actions.reduce(connectionsReducer, initialConnectionsState());
}

describe("connections", () => {
  it.each([
    [
      "shared credential: one member, the later key, both ids",
      [
        { type: "toggle", id: "cursor" },
        { type: "setKey", id: "cursor", value: "sk-cursor" },
        { type: "toggle", id: "openai" },
        { type: "setKey", id: "openai", value: " sk-openai " },
      ],
      { frameworks: ["cursor", "openai"], credentials: { OPENAI_API_KEY: "sk-openai" }, connectedCount: 2 },
    ],
    ["self-hosted counts at once", [{ type: "toggle", id: "ollama" }], { frameworks: ["ollama"], credentials: {}, connectedCount: 1 }],
    [
      "a keyed entry without a key counts nothing",
      [{ type: "toggle", id: "claude-code" }],
      { frameworks: [], credentials: {}, connectedCount: 0 },
    ],
    [
      "a key of spaces is no key",
      [
        { type: "toggle", id: "claude-code" },
        { type: "setKey", id: "claude-code", value: "   " },
      ],
      { frameworks: [], credentials: {}, connectedCount: 0 },
    ],
    [
      "unselecting drops it even with a key",
      [
        { type: "toggle", id: "groq" },
        { type: "setKey", id: "groq", value: "g" },
        { type: "toggle", id: "groq" },
      ],
      { frameworks: [], credentials: {}, connectedCount: 0 },
    ],
  ] as [string, ConnectionsAction[], unknown][])("%s", (_why, actions, expected) => {
    expect(connectionsOf(run(actions))).toEqual(expected);
  });

  it("opens one key field at a time", () => {
    expect(run([{ type: "toggle", id: "openai" }]).openKeyFor).toBe("openai");
    expect(
      run([
        { type: "toggle", id: "openai" },
        { type: "toggle", id: "groq" },
      ]).openKeyFor,
    ).toBe("groq");
    expect(
      run([
        { type: "toggle", id: "openai" },
        { type: "toggle", id: "ollama" },
      ]).openKeyFor,
    ).toBeUndefined();
    expect(
      run([
        { type: "toggle", id: "openai" },
        { type: "toggle", id: "openai" },
      ]).openKeyFor,
    ).toBeUndefined();
    expect(
      run([
        { type: "toggle", id: "openai" },
        { type: "toggle", id: "groq" },
        { type: "toggle", id: "openai" },
      ]).openKeyFor,
    ).toBe("groq");
  });
});
