export function AllClear({ line }: { line: string }) {
  return (
    <section aria-label="All clear" className="flex flex-col items-center gap-2 py-16 text-center">
      <div className="font-mono text-xs uppercase tracking-[0.3em] text-primary">all clear</div>
      <p className="text-sm text-foreground">{line}</p>
      <p className="text-sm text-muted-foreground">See you tomorrow.</p>
    </section>
  );
}
