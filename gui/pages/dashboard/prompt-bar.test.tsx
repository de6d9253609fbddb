// The prompt bar's recipient menu from the keyboard.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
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
});
