import { Eyebrow } from "../../core/ui";

export function SectionHeading({ title, count }: { title: string; count: number }) {
  return (
    <Eyebrow as="h2" className="mb-2 flex items-center justify-between">
      <span>{title}</span>
      <span className="text-foreground">{count}</span>
    </Eyebrow>
  );
}
