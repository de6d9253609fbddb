// @vitest-environment node
import { describe, expect, it } from "vitest";
import { buttonClass, buttonVariants } from "./button-variants";

const classes = (text: string) => text.split(/\s+/).filter(Boolean).sort();

describe("buttonClass", () => {
  it("gives the outlined default button without being asked", () => {
    expect(classes(buttonClass())).toEqual(classes("rounded border border-border hover:bg-secondary px-2.5 py-1 text-xs"));
  });

  it.each(Object.entries(buttonVariants.variant))("the %s variant carries its own classes", (variant, own) => {
    const made = classes(buttonClass({ variant: variant as keyof typeof buttonVariants.variant, size: "bare" }));
    expect(made).toEqual(classes(own));
  });

  it.each(Object.entries(buttonVariants.size))("the %s size carries its own classes beside the variant's", (size, own) => {
    const made = classes(buttonClass({ variant: "ghost", size: size as keyof typeof buttonVariants.size }));
    expect(made).toEqual(classes(`${buttonVariants.variant.ghost} ${own}`));
  });

  it.each(Object.entries(buttonVariants.disabled))("the %s disabled look adds only its classes", (look, own) => {
    const made = classes(buttonClass({ size: "bare", disabledLook: look as keyof typeof buttonVariants.disabled }));
    expect(made).toEqual(classes(`${buttonVariants.variant.outline} ${own}`));
  });

  it.each([
    ["a larger radius", { className: "rounded-md" }, "rounded-md", "rounded"],
    ["another padding", { size: "default", className: "px-3" } as const, "px-3", "px-2.5"],
    ["another text size", { size: "row", className: "text-[11px]" } as const, "text-[11px]", "text-xs"],
    ["another hover", { variant: "primary", className: "hover:bg-primary/80" } as const, "hover:bg-primary/80", "hover:bg-primary/90"],
    ["another border colour", { className: "border-primary/40" }, "border-primary/40", "border-border"],
  ])("a passed class wins over the variant's conflicting one: %s", (_why, props, wins, loses) => {
    const made = classes(buttonClass(props));
    expect(made).toContain(wins);
    expect(made).not.toContain(loses);
  });

  it("keeps a passed class that conflicts with nothing", () => {
    expect(classes(buttonClass({ className: "shrink-0" }))).toContain("shrink-0");
  });
});
