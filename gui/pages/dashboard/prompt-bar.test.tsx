// The prompt bar's recipient menu from the keyboard.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { PromptBar } from "./prompt-bar";

afterEach(cleanup);

const personas = [
  { roleCode: "[COS]", name: "Mirel", title: "Chief of Staff" },
  { roleCode: "[CTO]", name: "Cy", title: "CTO" },
];

describe("PromptBar", () => {
  it.each([
    ["on one of its items", () => screen.getByRole("menuitem", { name: /Cy/ })],
    ["in the prompt field", () => screen.getByRole("textbox", { name: "Prompt" })],
  ])("closes the recipient menu on Escape pressed %s and focuses its button again", (_where, target) => {
    render(<PromptBar personas={personas} chiefOfStaffName="Mirel" avatarStyle="pixel-art" onSend={() => {}} />);
    const button = screen.getByRole("button", { name: /Everyone/ });
    fireEvent.click(button);
    expect(screen.getByRole("menu")).toBeInTheDocument();
    fireEvent.keyDown(target(), { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
    expect(button).toHaveAttribute("aria-expanded", "false");
    expect(document.activeElement).toBe(button);
  });

  it("moves the focus into the menu, through it with the arrows, Home and End, and back to its button on Tab", async () => {
    render(<PromptBar personas={personas} chiefOfStaffName="Mirel" avatarStyle="pixel-art" onSend={() => {}} />);
    const button = screen.getByRole("button", { name: /Everyone/ });
    // Enter on a button is its click.
    await act(async () => fireEvent.click(button));
    const items = screen.getAllByRole("menuitem");
    expect(items.map((item) => item.textContent)).toEqual(["Everyone", "MirelChief of Staff", "CyCTO", "Ask about ZELK"]);
    expect(document.activeElement).toBe(items[0]);
    const press = (key: string) => fireEvent.keyDown(document.activeElement!, { key });
    press("ArrowDown");
    expect(document.activeElement).toBe(items[1]);
    press("End");
    expect(document.activeElement).toBe(items[3]);
    press("ArrowDown");
    expect(document.activeElement).toBe(items[0]);
    press("ArrowUp");
    press("Home");
    expect(document.activeElement).toBe(items[0]);
    press("Tab");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(document.activeElement).toBe(button);

    // Up on the button opens it at its last item; a press outside closes it.
    await act(async () => fireEvent.keyDown(button, { key: "ArrowUp" }));
    expect(document.activeElement).toBe(screen.getByRole("menuitem", { name: "Ask about ZELK" }));
    fireEvent.pointerDown(document.body);
    expect(screen.queryByRole("menu")).toBeNull();
  });
});
